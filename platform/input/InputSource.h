#pragma once
#include <vector>

#include "platform/input/InputEvent.h"

namespace platform {

// Where input comes from: the window's SDL events or a script.
class InputSource {
  public:
    virtual ~InputSource() = default;
    // Hands over the events that happened since the last call, in order.
    virtual void Drain(std::vector<InputEvent>& out) = 0;
    // True when the window pumps this source and then polls the input system itself.
    virtual bool DrivenByWindow() const { return false; }
};

}  // namespace platform
