#pragma once
// A toggler that plays a keyframe list: forward (second keyframe to last) to open, backward to close.
// The first keyframe is the closed pose and the last one the open pose.

#include <functional>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "world_objects/toggler/BaseToggler.h"
#include "world_objects/toggler/TweenTransformConfigs.h"

class ChainTransformTogglerVXT : public platform::RegisteredComponent<ChainTransformTogglerVXT, BaseToggler> {
  public:
    platform::Handle<platform::Transform> mainTransform;
    std::vector<TweenTransformConfigs> configs;

    // Pastes the last keyframe's pose (open) or the first one's (closed) at once; stops a running chain.
    void SetState(bool isOpen) override;
    // Stop the running chain and kill its tweens, then play the list forward (Open) or backward (Close)
    // and report at its end.
    void Open(std::function<void()> finish) override;
    void Close(std::function<void()> finish) override;
    // Starts a chain in the given direction without stopping a running one.
    void DoAnimation(bool reverse, std::function<void()> finish);

    // Shared with the other keyframe animations.
    std::string ChainTweenId() const { return TweenTransformConfigs::AnimationTweenId(GetInstanceID()); }

  protected:
    void OnDestroy() override;

  private:
    void StopChain();
    static platform::Routine IEChain(std::vector<TweenTransformConfigs> list,
                                     platform::Handle<platform::Transform> target, std::string tweenID,
                                     std::function<void()> finish);
};
