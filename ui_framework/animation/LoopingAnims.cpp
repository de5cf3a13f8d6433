#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WaitForTween.h"
#include "ui_framework/animation/ColoringAnim.h"
#include "ui_framework/animation/ShakingAnim.h"

namespace ZOVExtension::Animation {

using platform::Tween;

void ColoringAnim::Play() {
    Stop();
    routine = StartCoroutine(IEColoring());
}

void ColoringAnim::Stop() {
    Tween::Kill(TweenId());
    routine.Stop();
}

platform::Routine ColoringAnim::IEColoring() {
    // With no colour to walk to, the endless walk would never wait: it ends instead.
    if (colors.empty()) co_return;
    for (;;) {
        for (size_t i = 0; i < colors.size(); ++i) {
            if (platform::Image* img = image.Get()) {
                auto t =
                    Tween::ColorTo(img, colors[i], timeDo).SetEase(platform::Ease::Linear).SetId(TweenId());
                co_await platform::WaitForTween(t);
            } else {
                co_await platform::NextFrame();
            }
        }
    }
}

void ShakingAnim::Awake() {
    rest = transform()->localPosition();
}

void ShakingAnim::Play() {
    // A second Play replaces the first shake; two shakes on one object would never settle at rest.
    shake.Kill();
    shake = Tween::ShakePosition(transform(), timeDo, strength, 10, 90.0f, false, true)
                .SetEase(platform::Ease::Linear)
                .SetLoops(-1);
}

void ShakingAnim::Stop() {
    shake.Kill();
    transform()->SetLocalPosition(rest);
}

}  // namespace ZOVExtension::Animation
