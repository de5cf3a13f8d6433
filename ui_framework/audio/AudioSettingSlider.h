#pragma once
// Binds a settings slider to one group's stored volume: moving the slider stores the new volume (without
// switching the group on); at its first frame the slider shows the group's volume, 0 while it is off.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Slider.h"
#include "ui_framework/audio/AudioMixerGroupType.h"

namespace ZOVExtension::Audio {

class AudioSettingSlider : public platform::Component {
  public:
    AudioMixerGroupType mixerType = AudioMixerGroupType::Master;
    platform::Handle<platform::Slider> slider;

  protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace ZOVExtension::Audio
