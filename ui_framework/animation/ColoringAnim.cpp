/*
 * Runs a coroutine that starts one colour tween at a time and waits for it. Play restarts the walk
 * from the first colour.
 */
#include "ui_framework/animation/ColoringAnim.h"

#include "platform/tween/Tween.h"
#include "platform/tween/WaitForTween.h"

namespace ZOVExtension::Animation {

using platform::Tween;

void ColoringAnim::Awake() {
    spriteRenderer = GetComponent<platform::SpriteRenderer>();
    image = GetComponent<platform::Image>();
}

void ColoringAnim::Play() {
    Stop();
    routine = StartCoroutine(IEColoring());
}

void ColoringAnim::Stop() {
    // Both steps are needed: without the kill the current colour would run on, and without
    // stopping the routine the next colour would follow.
    Tween::Kill(TweenId());
    routine.Stop();
}

platform::TweenHandle ColoringAnim::ColorTo(const platform::Color& color) {
    if (platform::SpriteRenderer* sr = spriteRenderer.Get()) {
        const platform::Handle<platform::SpriteRenderer> h(sr);
        return Tween::To([h] { return h.Get()->color; }, [h](platform::Color c) { h.Get()->color = c; },
                         color, timeDo, sr);
    }
    if (platform::Image* img = image.Get()) return Tween::ColorTo(img, color, timeDo);
    return {};
}

platform::Routine ColoringAnim::IEColoring() {
    // With no colour to walk to, the endless walk would never wait: it ends instead.
    if (colors.empty()) co_return;
    for (;;) {
        for (size_t i = 0; i < colors.size(); ++i) {
            const platform::TweenHandle t = ColorTo(colors[i]);
            if (!t.IsNone()) {
                // The id holds the instance id, so Stop reaches this component's tween without
                // keeping its handle.
                t.SetEase(platform::Ease::Linear).SetId(TweenId());
                co_await platform::WaitForTween(t);
            } else {
                // Without this wait a missing renderer and image would keep the loop spinning
                // inside one frame.
                co_await platform::NextFrame();
            }
        }
    }
}

}  // namespace ZOVExtension::Animation
