#pragma once
// A push button: a click (pointer or Click()) calls the listeners in order, when interactable.
// Its out-of-line members are defined in Selectable.cpp.

#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
  public:
    UIEvent<> onClick;
    // What a tap does; nothing when not interactable. Returns whether the listeners ran.
    bool Click();
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace platform
