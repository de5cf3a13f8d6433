#pragma once
// The settings popup's two sliders: field of view and camera sensitivity. Every time the group is shown
// they take the stored values (without raising a change), so a value changed elsewhere, or wiped by a
// restart, shows right; moving a slider stores its value at once and raises the data manager's event.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Slider.h"

class SettingGroupVXT : public platform::RegisteredComponent<SettingGroupVXT> {
  public:
    platform::Handle<platform::Slider> fovSetting;
    platform::Handle<platform::Slider> sensitiveSetting;

    // Shows the stored values on both sliders without notifying.
    void ShowStoredValues();

  protected:
    void Awake() override;
    void OnEnable() override;
};
