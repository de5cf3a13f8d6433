#pragma once
// A touch button that holds a named input action ("Jump", "Attack", "Up", "Down") while a finger (or the
// mouse) presses it, so a screen alone reaches every action the keyboard has. It lets go when the finger
// lifts and when the button is hidden or destroyed.

#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/ui/EventHandlers.h"

namespace ZOVExtension::GUI {

class OnScreenButton : public platform::RegisteredComponent<OnScreenButton>,
                       public platform::IPointerDownHandler,
                       public platform::IPointerUpHandler {
  public:
    std::string action;  // the input action held

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    bool IsHeld() const { return held_; }

  protected:
    void OnDisable() override;

  private:
    void Hold(bool held);
    bool held_ = false;
};

}  // namespace ZOVExtension::GUI
