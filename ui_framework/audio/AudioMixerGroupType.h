#pragma once
// The game's three audio groups. The member names are part of the stored keys ("audio_volumn_SFX"), so
// they must not be renamed.

#include <string>

namespace ZOVExtension::Audio {

enum class AudioMixerGroupType { Master = 0, BgMusic = 1, SFX = 2 };

inline constexpr int kAudioMixerGroupTypeCount = 3;

// The member name ("Master", "BgMusic", "SFX"); a value outside the enumeration gives its number.
inline std::string ToString(AudioMixerGroupType type) {
    switch (type) {
        case AudioMixerGroupType::Master:
            return "Master";
        case AudioMixerGroupType::BgMusic:
            return "BgMusic";
        case AudioMixerGroupType::SFX:
            return "SFX";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace ZOVExtension::Audio
