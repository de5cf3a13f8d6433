/*
 * Ties a toggle button to a stored setting through two overrides: StartState reads the setting and
 * OnToggle writes it. Awake subscribes to the button so that clicks reach the store, and OnEnable
 * puts the stored value back into the button.
 */
#include "ui_framework/widgets/SettingToggle.h"

#include "framework/common/PlayerDatas.h"
#include "ui_framework/audio/ZOVAudioSettings.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::GUI::AudioToggle, "AudioToggle")
    .Field("mixerType", &ZOVExtension::GUI::AudioToggle::mixerType);
ZOV_REGISTER_COMPONENT(ZOVExtension::GUI::VibrateToggler, "VibrateToggler");

namespace ZOVExtension::GUI {

void SettingToggle::Awake() {
    toggle = GetComponent<ToggleButton>();
    if (ToggleButton* t = toggle.Get()) Own(t->OnToggle.Subscribe([this](bool value) { OnToggle(value); }));
}

void SettingToggle::OnEnable() {
    // SetUp raises no event, so showing the toggle does not write the setting back.
    if (ToggleButton* t = toggle.Get()) t->SetUp(StartState());
}

bool AudioToggle::StartState() const {
    return Audio::ZOVAudioSettings::IsOn(mixerType);
}

void AudioToggle::OnToggle(bool value) {
    Audio::ZOVAudioSettings::SetOn(mixerType, value);
}

bool VibrateToggler::StartState() const {
    return PlayerDatas::CanVibrate();
}

void VibrateToggler::OnToggle(bool value) {
    PlayerDatas::SetCanVibrate(value);
}

}  // namespace ZOVExtension::GUI
