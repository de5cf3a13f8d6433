#pragma once
// An on/off switch; a click flips it. Listeners hear only real changes.
// Its out-of-line members are defined in Selectable.cpp.

#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Toggle final : public Selectable, public IPointerClickHandler {
  public:
    UIEvent<bool> onValueChanged;
    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    void OnPointerClick(PointerEventData& e) override;

  private:
    friend struct UiContentTypes;  // registers the private fields for templates and clones
    bool isOn_ = false;
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::Toggle);
