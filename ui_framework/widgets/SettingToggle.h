#pragma once
// A toggle button bound to a stored setting: a click stores the new state, and every time the toggle is
// shown it reads the stored state again (without events), so a setting changed elsewhere shows right.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "ui_framework/audio/AudioMixerGroupType.h"
#include "ui_framework/widgets/ToggleButton.h"

namespace ZOVExtension::GUI {

class SettingToggle : public platform::Component {
  public:
    platform::Handle<ToggleButton> toggle;  // the toggle button on this object, found at creation

    virtual bool StartState() const = 0;
    virtual void OnToggle(bool value) = 0;

  protected:
    void Awake() override;
    void OnEnable() override;
};

// A sound group's on/off switch.
class AudioToggle : public platform::RegisteredComponent<AudioToggle, SettingToggle> {
  public:
    Audio::AudioMixerGroupType mixerType = Audio::AudioMixerGroupType::Master;

    bool StartState() const override;
    void OnToggle(bool value) override;
};

// The vibration switch.
class VibrateToggler : public platform::RegisteredComponent<VibrateToggler, SettingToggle> {
  public:
    bool StartState() const override;
    void OnToggle(bool value) override;
};

}  // namespace ZOVExtension::GUI
