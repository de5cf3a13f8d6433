#include "ui_framework/animation/ScaleAnim.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace ZOVExtension::Animation {

using platform::Tween;

void ScaleAnim::Play() {
    // A second Play must not leave the first pulsing out of Stop's reach.
    sequence.Kill();
    platform::Transform* t = transform();
    t->SetLocalScale(originalScale);
    sequence = Tween::Sequence();
    sequence.Append(Tween::Scale(t, targetScale, time).SetEase(platform::Ease::InOutSine))
        .Insert(time, Tween::Scale(t, originalScale, time2).SetEase(platform::Ease::InOutSine));
    sequence.SetLoops(-1).SetUpdate(true);
}

void ScaleAnim::Stop() {
    sequence.Kill();
    transform()->SetLocalScale(originalScale);
}

}  // namespace ZOVExtension::Animation
