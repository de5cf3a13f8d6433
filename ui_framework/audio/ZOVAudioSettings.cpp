/*
 * Keeps each group's volume and switch in the preference store under keys built from the group's
 * name, and the fallback volumes in a list in memory. The setters write first and raise their
 * event afterwards, so a listener that reads back gets the new value. Switch and volume are stored
 * apart, which lets a group go silent and return at its old level.
 */
#include "ui_framework/audio/ZOVAudioSettings.h"

#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace ZOVExtension::Audio {

namespace {
std::string VolumnKey(AudioMixerGroupType type) {
    return "audio_volumn_" + ToString(type);
}
std::string OnKey(AudioMixerGroupType type) {
    return "is_audio_on_" + ToString(type);
}
bool InRange(AudioMixerGroupType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kAudioMixerGroupTypeCount;
}
}  // namespace

bool ZOVAudioSettings::IsOn(AudioMixerGroupType type) {
    return platform::PlayerPrefs::GetInt(OnKey(type), 1) == 1;
}

void ZOVAudioSettings::SetOn(AudioMixerGroupType type, bool value) {
    platform::PlayerPrefs::SetInt(OnKey(type), value ? 1 : 0);
    OnChangeAudioState.Invoke(type);
}

void ZOVAudioSettings::Toggle(AudioMixerGroupType type) {
    // A group with nothing stored counts as on, so its first toggle stores 0.
    SetOn(type, !IsOn(type));
}

float ZOVAudioSettings::GetVolumn(AudioMixerGroupType type) {
    if (!IsOn(type)) return 0.0f;
    return platform::PlayerPrefs::GetFloat(VolumnKey(type), GetDefault(type));
}

void ZOVAudioSettings::SetVolumn(AudioMixerGroupType type, float value) {
    platform::PlayerPrefs::SetFloat(VolumnKey(type), value);
    OnChangeAudioVolumn.Invoke(type);
}

void ZOVAudioSettings::InitDefault() {
    // Only an empty list is filled, so repeated calls keep what SetDefault wrote.
    if (defaultVolums.empty()) defaultVolums.assign(kAudioMixerGroupTypeCount, 1.0f);
}

float ZOVAudioSettings::GetDefault(AudioMixerGroupType type) {
    // Filled here too: reading before any SetDefault must not index an empty list.
    InitDefault();
    // The list is public, so its length is checked as well as the enumeration's range before
    // indexing.
    if (!InRange(type) || static_cast<size_t>(type) >= defaultVolums.size()) return 1.0f;
    return defaultVolums[static_cast<size_t>(type)];
}

void ZOVAudioSettings::SetDefault(AudioMixerGroupType type, float value) {
    InitDefault();
    if (!InRange(type) || static_cast<size_t>(type) >= defaultVolums.size()) return;
    defaultVolums[static_cast<size_t>(type)] = value;
}

}  // namespace ZOVExtension::Audio
