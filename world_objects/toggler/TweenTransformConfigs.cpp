/*
 * Plays one keyframe of a transform animation. IEDoValueFor waits out the delay, starts the move,
 * rotation and scale under one tween id, and suspends until a shared countdown from three reaches
 * zero. So each of the three steps has to report exactly once, on completion or at once when
 * disabled. A tween killed before completing leaves the count above zero, so whoever kills the id
 * must also stop the waiting routine.
 */
#include "world_objects/toggler/TweenTransformConfigs.h"

#include <algorithm>
#include <memory>

#include "platform/content/TypeRegistry.h"
#include "platform/core/BlockPool.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/Tween.h"

ZOV_REGISTER_VALUE(TweenTransformConfigs)
    .Field("TransformConfigs", &TweenTransformConfigs::TransformConfigs)
    .Field("TweenConfigs", &TweenTransformConfigs::TweenConfigs);

namespace {

void Finish(const platform::Callback<void()>& finish) {
    if (finish) finish();
}

}  // namespace

std::vector<TweenTransformConfigs> TweenTransformConfigs::InOrder(
    const std::vector<TweenTransformConfigs>& list, bool reverse) {
    // Whole keyframes are reversed, so each pose keeps its own timing: A, B, C becomes C, B, A,
    // and the step to B still uses B's delay and duration.
    std::vector<TweenTransformConfigs> ordered = list;
    if (reverse) std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

platform::Routine TweenTransformConfigs::IEDoValueFor(TweenTransformConfigs keyframe,
                                                      platform::Handle<platform::Transform> transform,
                                                      std::string_view tweenID) {
    if (keyframe.TweenConfigs.TimeDelay > 0.0f)
        co_await platform::WaitForSeconds(keyframe.TweenConfigs.TimeDelay);
    // Shared with the tweens, which may outlive this routine (its host deactivated mid-keyframe stops it and
    // leaves them running) and still report here.
    auto waiting = platform::MakePooledShared<int>(3);
    auto done = [waiting] { --*waiting; };
    // Resolved only after the delay, during which the target may be destroyed; the keyframe then
    // ends at once and the awaiting routine goes on.
    platform::Transform* t = transform.Get();
    if (!t) co_return;
    keyframe.DoPosition(t, tweenID, done);
    keyframe.DoRotate(t, tweenID, done);
    keyframe.DoScale(t, tweenID, done);
    // The frame owns the counter until the routine ends; the condition only looks at it meanwhile (a
    // capture that owns something inside a co_await expression is destroyed twice by GCC 12).
    const int* left = waiting.get();
    // With all three parts disabled the count is already zero here, so the keyframe lasts only its
    // delay.
    if (*left > 0) co_await platform::WaitUntil([left] { return *left <= 0; });
}

void TweenTransformConfigs::DoPosition(platform::Transform* transform, std::string_view tweenID,
                                       platform::Callback<void()> finish) const {
    if (TweenConfigs.DisableDoPosition)
        Finish(finish);
    else
        DoMove(transform, tweenID, std::move(finish));
}

// Does not look at DisableDoPosition; only DoPosition does. With SpeedBase, a distance of 6 units
// at TimeDo 2 takes 3 seconds.
void TweenTransformConfigs::DoMove(platform::Transform* transform, std::string_view tweenID,
                                   platform::Callback<void()> finish) const {
    platform::Tween::MoveLocal(transform, TransformConfigs.Position, TweenConfigs.TimeDo)
        .SetSpeedBased(TweenConfigs.SpeedBase)
        .SetEase(TweenConfigs.Ease)
        .SetId(tweenID)
        .OnComplete(std::move(finish));
}

void TweenTransformConfigs::DoRotate(platform::Transform* transform, std::string_view tweenID,
                                     platform::Callback<void()> finish) const {
    if (TweenConfigs.DisableDoRotate) {
        Finish(finish);
        return;
    }
    // The target is an orientation, not a number of turns: an Angle of 370 degrees on one axis
    // ends the same as 10.
    platform::Tween::RotateLocalQuaternion(transform, platform::Quaternion::Euler(TransformConfigs.Angle),
                                           TweenConfigs.TimeDo)
        .SetSpeedBased(TweenConfigs.SpeedBase)
        .SetEase(TweenConfigs.Ease)
        .SetId(tweenID)
        .OnComplete(std::move(finish));
}

void TweenTransformConfigs::DoScale(platform::Transform* transform, std::string_view tweenID,
                                    platform::Callback<void()> finish) const {
    if (TweenConfigs.DisableDoScale) {
        Finish(finish);
        return;
    }
    platform::Tween::Scale(transform, TransformConfigs.Scale, TweenConfigs.TimeDo)
        .SetSpeedBased(TweenConfigs.SpeedBase)
        .SetEase(TweenConfigs.Ease)
        .SetId(tweenID)
        .OnComplete(std::move(finish));
}
