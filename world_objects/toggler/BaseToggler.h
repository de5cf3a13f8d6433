#pragma once
// Something in the world with an open and a closed state (a door, a barrier, a light, a set of colliders).
// SetState jumps there at once, silently; Open and Close go there with the toggler's own animation and
// report through `finish` (may be empty) exactly once when the change is complete. A newer call overrides
// an older one; an animated change cut short by a newer call never reports.

#include <functional>
#include <string>

#include "platform/core/Component.h"

class BaseToggler : public platform::Component {
  public:
    virtual void SetState(bool isOpen) = 0;
    virtual void Open(std::function<void()> finish) = 0;
    virtual void Close(std::function<void()> finish) = 0;

  protected:
    // The id of this toggler's tweens and delayed calls: "toggle_" + instance id, so a new change can kill
    // the running one.
    std::string TweenId() const { return "toggle_" + std::to_string(GetInstanceID()); }
    static void Report(const std::function<void()>& finish) {
        if (finish) finish();
    }
};
