#pragma once
// One keyframe of a transform animation: a local pose and how to tween there. Played by the chain toggler
// (and the looping and one-shot transform animations) on game time.

#include <string>
#include <string_view>
#include <vector>

#include "framework/common/TransformConfigs.h"
#include "platform/core/Callback.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "world_objects/toggler/TweenConfigs.h"

namespace platform {
class Transform;
}

struct TweenTransformConfigs {
    ::TransformConfigs TransformConfigs;
    ::TweenConfigs TweenConfigs;

    // The tween id of the keyframe animation on the component with this instance id: one id for the chain
    // toggler and the looping and one-shot animations, so a kill by id stops whichever plays.
    static std::string AnimationTweenId(int instanceId) {
        return "loop_transform_animation_" + std::to_string(instanceId);
    }
    // A copy of list, last keyframe first when reverse.
    static std::vector<TweenTransformConfigs> InOrder(const std::vector<TweenTransformConfigs>& list,
                                                      bool reverse);

    // Waits TimeDelay, starts the move, rotation and scale tweens (each skipped by its disable flag) and
    // ends when all three have completed. Takes the keyframe by value: the list it came from may change
    // while the routine runs. Host it on the component that owns the tweens' id, and co_await it from a
    // routine that holds the id's text: the awaited routine ends (or is stopped) before the one awaiting it,
    // so the text outlives it, and a keyframe pass copies no string.
    static platform::Routine IEDoValueFor(TweenTransformConfigs keyframe,
                                          platform::Handle<platform::Transform> transform,
                                          std::string_view tweenID);

    // Each reports through finish once its tween completes, or at once when its disable flag is set.
    void DoPosition(platform::Transform* transform, std::string_view tweenID,
                    platform::Callback<void()> finish) const;
    void DoMove(platform::Transform* transform, std::string_view tweenID,
                platform::Callback<void()> finish) const;
    void DoRotate(platform::Transform* transform, std::string_view tweenID,
                  platform::Callback<void()> finish) const;
    void DoScale(platform::Transform* transform, std::string_view tweenID,
                 platform::Callback<void()> finish) const;
};
