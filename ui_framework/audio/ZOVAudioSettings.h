#pragma once
// The player's audio choices per group, in the preference store:
//   "audio_volumn_" + group name   float, 0..1, default GetDefault(type)
//   "is_audio_on_" + group name    int, on only when exactly 1, default 1
// Every change is announced through the static events, synchronously inside SetOn / SetVolumn.

#include <vector>

#include "platform/core/Event.h"
#include "ui_framework/audio/AudioMixerGroupType.h"

namespace ZOVExtension::Audio {

class ZOVAudioSettings {
  public:
    // One default volume per group, all 1, once first used; SetDefault changes them for this run.
    static inline std::vector<float> defaultVolums;
    static inline platform::Event<AudioMixerGroupType> OnChangeAudioState;
    static inline platform::Event<AudioMixerGroupType> OnChangeAudioVolumn;

    static bool IsOn(AudioMixerGroupType type);
    static void SetOn(AudioMixerGroupType type, bool value);
    static void Toggle(AudioMixerGroupType type);

    // 0 while the group is off; else the stored volume (or the default). Stored as given: not clamped.
    static float GetVolumn(AudioMixerGroupType type);
    // Stores the volume without switching the group on.
    static void SetVolumn(AudioMixerGroupType type, float value);

    static void InitDefault();
    // 1 for a value outside the enumeration.
    static float GetDefault(AudioMixerGroupType type);
    // Ignored for a value outside the enumeration.
    static void SetDefault(AudioMixerGroupType type, float value);
};

}  // namespace ZOVExtension::Audio
