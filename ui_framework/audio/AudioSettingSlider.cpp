#include "ui_framework/audio/AudioSettingSlider.h"

#include "ui_framework/audio/ZOVAudioSettings.h"

namespace ZOVExtension::Audio {

void AudioSettingSlider::Start() {
    platform::Slider* s = slider.Get();
    if (!s) return;
    s->onValueChanged.AddListener(this,
                                  [this](float value) { ZOVAudioSettings::SetVolumn(mixerType, value); });
    // Shown without notifying: a switched-off group reads 0, and storing that would lose the player's
    // volume for when the group is switched on again.
    s->SetValueWithoutNotify(ZOVAudioSettings::GetVolumn(mixerType));
}

void AudioSettingSlider::OnDestroy() {
    if (platform::Slider* s = slider.Get()) s->onValueChanged.RemoveListener(this);
}

}  // namespace ZOVExtension::Audio
