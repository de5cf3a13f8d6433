/*
 * Carries values both ways between two sliders and the data manager: Awake wires each slider's
 * change to a store call, and OnEnable puts the stored values back on the sliders. The manager is
 * looked up at each use, so a change made while there is none is dropped.
 */
#include "screens/menus/SettingGroupVXT.h"

#include "play_flow/managers/DataManagerVXT.h"

ZOV_REGISTER_COMPONENT(SettingGroupVXT, "SettingGroupVXT")
    .Field("fovSetting", &SettingGroupVXT::fovSetting)
    .Field("sensitiveSetting", &SettingGroupVXT::sensitiveSetting);

void SettingGroupVXT::Awake() {
    if (platform::Slider* fov = fovSetting.Get())
        fov->onValueChanged.AddListener(this, [](float value) {
            if (DataManagerVXT* data = DataManagerVXT::Ins()) data->SetFOVSeting(value);
        });
    if (platform::Slider* sensitivity = sensitiveSetting.Get())
        sensitivity->onValueChanged.AddListener(this, [](float value) {
            if (DataManagerVXT* data = DataManagerVXT::Ins()) data->SetSensitiveSeting(value);
        });
}

void SettingGroupVXT::OnEnable() {
    ShowStoredValues();
}

void SettingGroupVXT::ShowStoredValues() {
    const DataManagerVXT* data = DataManagerVXT::Ins();
    // Without a data manager the sliders show the stored defaults.
    const float fov = data ? data->FOVSeting() : 0.5f;
    const float sensitivity = data ? data->SensitiveSeting() : 0.5f;
    // With a notifying setter the listeners from Awake would run, and merely showing the group
    // would store both values again.
    if (platform::Slider* s = fovSetting.Get()) s->SetValueWithoutNotify(fov);
    if (platform::Slider* s = sensitiveSetting.Get()) s->SetValueWithoutNotify(sensitivity);
}
