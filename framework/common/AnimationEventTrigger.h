#pragma once
// The target of an animation clip's named events on a character model: the animator on the same object
// hands each event to it, and it forwards the event to its Observer.

#include <string_view>
#include <utility>

#include "framework/common/Observer.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/core/Component.h"

namespace ZOVExtension {

class AnimationEventTrigger : public platform::Component, public platform::AnimationEventReceiver {
  public:
    void RegisterEvent(std::string_view eventName, const void* identity, Observer::Callback callback) {
        trigger.RegisterEvent(eventName, identity, std::move(callback));
    }
    void UnregisterEvent(std::string_view eventName, const void* identity) {
        trigger.UnregisterEvent(eventName, identity);
    }
    // Called by the clips at their event frames.
    void PatchEvent(std::string_view eventName) const { trigger.PatchEvent(eventName); }
    void ClearEvents() { trigger.ClearEvents(); }

    void OnAnimationEvent(std::string_view eventName) override { PatchEvent(eventName); }
    std::string TypeName() const override { return "AnimationEventTrigger"; }

  private:
    Observer trigger;
};

}  // namespace ZOVExtension
