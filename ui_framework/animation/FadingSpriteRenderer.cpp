#include "ui_framework/animation/FadingSpriteRenderer.h"

#include "framework/extensions/CanvasUIExtension.h"
#include "platform/tween/Tween.h"

namespace ZOVExtension::Animation {

using platform::Tween;

namespace {

// Inside a sequence a child's own link is not used, so the steps check the renderer themselves.
platform::TweenHandle FadeTo(const platform::Handle<platform::SpriteRenderer>& sr, float to, float duration) {
    return Tween::To(
               [sr] {
                   const platform::SpriteRenderer* r = sr.Get();
                   return r ? r->color.a : 0.0f;
               },
               [sr](float a) {
                   if (platform::SpriteRenderer* r = sr.Get()) CanvasUIExtension::SetAlpha(r, a);
               },
               to, duration, sr.Get())
        .SetEase(platform::Ease::InOutSine);
}

}  // namespace

void FadingSpriteRenderer::Play() {
    if (!mainSR) return;
    // A second Play must not leave the first fading out of Stop's reach: both carry the same id.
    Tween::Kill(GetInstanceID());
    CanvasUIExtension::SetAlpha(mainSR.Get(), fade);
    platform::SequenceHandle seq = Tween::Sequence();
    seq.Append(FadeTo(mainSR, fadeFull, timeDo)).Insert(timeDo, FadeTo(mainSR, fade, timeDo2));
    seq.SetLoops(loop).SetUpdate(true).SetId(GetInstanceID()).SetLink(mainSR.Get());
}

void FadingSpriteRenderer::Stop() {
    Tween::Kill(GetInstanceID());
    if (platform::SpriteRenderer* sr = mainSR.Get()) CanvasUIExtension::SetAlpha(sr, fadeFull);
}

}  // namespace ZOVExtension::Animation
