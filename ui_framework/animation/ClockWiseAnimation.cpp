/*
 * Builds one endless sequence of two rotations and keeps its handle, through which a new Play or
 * Stop ends it.
 */
#include "ui_framework/animation/ClockWiseAnimation.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"

namespace ZOVExtension::Animation {

using platform::Tween;

void ClockWiseAnimation::Play() {
    // A second Play must not leave the first rocking out of Stop's reach.
    sequence.Kill();
    platform::Transform* t = transform();
    const platform::Vector3 from = reverse ? endAngle : startAngle;
    const platform::Vector3 to = reverse ? startAngle : endAngle;
    t->SetLocalEulerAngles(from);
    sequence = Tween::Sequence();
    // The way back is inserted where the way out ends: with timeDo 0.5 they run 0 to 0.5 and 0.5
    // to 1, so each loop ends at its starting angle.
    sequence.Append(Tween::RotateLocal(t, to, timeDo, platform::RotateMode::Fast).SetEase(ease))
        .Insert(timeDo, Tween::RotateLocal(t, from, timeDo, platform::RotateMode::Fast).SetEase(ease));
    sequence.SetLoops(-1).SetUpdate(true);
}

void ClockWiseAnimation::Stop() {
    sequence.Kill();
    platform::Vector3 e = transform()->localEulerAngles();
    e.z = rootAngle;
    transform()->SetLocalEulerAngles(e);
}

}  // namespace ZOVExtension::Animation
