#pragma once
// The target of an animation clip's named events on a character model; forwards to its Observer.

#include <string_view>
#include <utility>

#include "framework/common/Observer.h"
#include "platform/core/Component.h"

namespace ZOVExtension {

class AnimationEventTrigger : public platform::Component {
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

  private:
    Observer trigger;
};

}  // namespace ZOVExtension
