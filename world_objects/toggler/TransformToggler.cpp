/*
 * Moves main between two poses with three tweens under one id, so a single Kill stops whatever
 * still runs. Open and Close differ only in the config they hand to DoTransform, while SetState
 * starts no tween.
 */
#include "world_objects/toggler/TransformToggler.h"

#include "platform/math/Quaternion.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_COMPONENT(TransformToggler, "TransformToggler")
    .Field("main", &TransformToggler::main)
    .Field("timeOpen", &TransformToggler::timeOpen)
    .Field("setSpeedBase", &TransformToggler::setSpeedBase)
    .Field("ease", &TransformToggler::ease)
    .Field("closeConfig", &TransformToggler::closeConfig)
    .Field("openConfig", &TransformToggler::openConfig);

void TransformToggler::SetState(bool isOpen) {
    // Where main is this same transform, a tween left running would overwrite the pasted pose.
    platform::Tween::Kill(TweenId());
    (isOpen ? openConfig : closeConfig).PasteValueTo(transform());
}

void TransformToggler::Open(std::function<void()> finish) {
    DoTransform(openConfig, std::move(finish));
}

void TransformToggler::Close(std::function<void()> finish) {
    DoTransform(closeConfig, std::move(finish));
}

void TransformToggler::DoTransform(const TransformConfigs& config, std::function<void()> finish) {
    // All three tweens of a swing share the id: a door replayed mid-swing loses its running rotation and
    // scale too, not only the move, so no two rotations fight over it.
    platform::Tween::Kill(TweenId());
    platform::Transform* t = main.Get();
    // With nothing to animate the report comes at once, so a waiting caller is not held up.
    if (!t) {
        Report(finish);
        return;
    }
    const std::string id = TweenId();
    // Only the move carries the report. With setSpeedBase and timeOpen 0.5, a move of 3 units
    // reports after 6 seconds, though rotation and scale end after 0.5.
    platform::Tween::MoveLocal(t, config.Position, timeOpen)
        .SetSpeedBased(setSpeedBase)
        .SetEase(ease)
        .SetId(id)
        .OnComplete([finish = std::move(finish)] { Report(finish); });
    platform::Tween::RotateLocalQuaternion(t, platform::Quaternion::Euler(config.Angle), timeOpen)
        .SetEase(ease)
        .SetId(id);
    platform::Tween::Scale(t, config.Scale, timeOpen).SetEase(ease).SetId(id);
}

void TransformToggler::OnDestroy() {
    platform::Tween::Kill(TweenId());
}
