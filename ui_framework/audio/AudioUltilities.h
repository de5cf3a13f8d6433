#pragma once
// Names of the mixer groups and of their exposed volume parameters, and the volume-to-decibel rule.

#include <string>

#include "ui_framework/audio/AudioMixerGroupType.h"

namespace ZOVExtension::Audio {

class AudioUltilities {
  public:
    // "Master", "BgMusic", "Sfx"; any other value gives "Sfx".
    static std::string GetMixerGroupName(AudioMixerGroupType type);
    // "MasterVolume", "BgMusicVolume", "SfxVolume"; any other value gives "SfxVolume".
    static std::string GetVolumnParamName(AudioMixerGroupType type);
    // 20 log10(value + 0.000001) dB: 0 gives -120 dB, 1 gives about 0 dB.
    static float GetDbValue(float value);
};

}  // namespace ZOVExtension::Audio
