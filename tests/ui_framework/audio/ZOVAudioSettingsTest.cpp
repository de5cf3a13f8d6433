/*
 * Covers the settings layer between the preference store and whoever listens for changes, plus the
 * name and decibel helpers. Volume and on/off state are stored under separate keys for each group;
 * a read gives 0 for a group that is off, otherwise the stored volume, otherwise the group's
 * default. Each write raises the event for its kind. No manager is built, so results come straight
 * from the store, the defaults and the events.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/prefs/PreferenceStore.h"
#include "tests/ui_framework/audio/AudioFixture.h"
#include "ui_framework/audio/AudioUltilities.h"
#include "ui_framework/audio/ZOVAudioSettings.h"

namespace ZOVExtension::Audio::testing {
namespace {

using platform::PlayerPrefs;
using Type = AudioMixerGroupType;

using ZOVAudioSettingsTest = AudioManagerTest;

TEST_F(ZOVAudioSettingsTest, StoresUnderTheGroupMemberNames) {
    struct Case {
        Type type;
        const char* volumeKey;
        const char* onKey;
    };
    const Case cases[] = {
        {Type::Master, "audio_volumn_Master", "is_audio_on_Master"},
        {Type::BgMusic, "audio_volumn_BgMusic", "is_audio_on_BgMusic"},
        {Type::SFX, "audio_volumn_SFX", "is_audio_on_SFX"},
    };
    for (const Case& c : cases) {
        ZOVAudioSettings::SetVolumn(c.type, 0.3f);
        ZOVAudioSettings::SetOn(c.type, false);
        // The fallback of -1 cannot be mistaken for a written value, so a misspelt key fails here
        // instead of passing as 0.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(c.volumeKey, -1.0f), 0.3f) << c.volumeKey;
        EXPECT_EQ(PlayerPrefs::GetInt(c.onKey, -1), 0) << c.onKey;
        ZOVAudioSettings::Toggle(c.type);
        EXPECT_EQ(PlayerPrefs::GetInt(c.onKey, -1), 1) << c.onKey;
    }
}

TEST_F(ZOVAudioSettingsTest, OnlyAStoredOneCountsAsOn) {
    struct Case {
        const char* what;
        bool store;
        int value;
        bool on;
    };
    const Case cases[] = {
        {"nothing stored", false, 0, true},
        {"1", true, 1, true},
        {"0", true, 0, false},
        {"2", true, 2, false},
        {"-1", true, -1, false},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left; without it, "nothing stored" would hold only while
        // it stays first in the table.
        PlayerPrefs::DeleteAll();
        if (c.store) PlayerPrefs::SetInt("is_audio_on_SFX", c.value);
        PlayerPrefs::SetFloat("audio_volumn_SFX", 0.7f);
        EXPECT_EQ(ZOVAudioSettings::IsOn(Type::SFX), c.on) << c.what;
        // The volume of 0.7 is stored in each case, so a 0 comes from the switch alone.
        EXPECT_FLOAT_EQ(ZOVAudioSettings::GetVolumn(Type::SFX), c.on ? 0.7f : 0.0f) << c.what;
    }
}

TEST_F(ZOVAudioSettingsTest, DefaultsAreFilledOnFirstReadAndRuleUnstoredVolumes) {
    EXPECT_EQ(ZOVAudioSettings::GetDefault(Type::BgMusic), 1.0f) << "read before any SetDefault";
    // One read fills the whole list, one entry of 1 for each of the three groups, not just the one
    // asked for.
    EXPECT_EQ(ZOVAudioSettings::defaultVolums, std::vector<float>(3, 1.0f));
    ZOVAudioSettings::SetDefault(Type::BgMusic, 0.4f);
    EXPECT_FLOAT_EQ(ZOVAudioSettings::GetVolumn(Type::BgMusic), 0.4f);
    EXPECT_FLOAT_EQ(ZOVAudioSettings::GetVolumn(Type::SFX), 1.0f);
    ZOVAudioSettings::SetVolumn(Type::BgMusic, 0.9f);
    EXPECT_FLOAT_EQ(ZOVAudioSettings::GetVolumn(Type::BgMusic), 0.9f) << "a stored volume wins";

    // A value beyond the three groups: setting its default is ignored, reading it gives 1, and the
    // list must not grow to fit it.
    const auto outside = static_cast<Type>(7);
    ZOVAudioSettings::SetDefault(outside, 0.1f);
    EXPECT_EQ(ZOVAudioSettings::GetDefault(outside), 1.0f);
    EXPECT_EQ(ZOVAudioSettings::defaultVolums.size(), 3u);
}

TEST_F(ZOVAudioSettingsTest, EveryChangeIsAnnouncedOnceAndVolumeDoesNotSwitchOn) {
    std::vector<std::string> heard;
    auto a = ZOVAudioSettings::OnChangeAudioState.Subscribe(
        [&](Type t) { heard.push_back("state " + ToString(t)); });
    auto b = ZOVAudioSettings::OnChangeAudioVolumn.Subscribe(
        [&](Type t) { heard.push_back("volume " + ToString(t)); });
    ZOVAudioSettings::SetOn(Type::SFX, false);
    ZOVAudioSettings::SetVolumn(Type::SFX, 0.5f);
    // Nothing is stored for BgMusic, so it counts as on and the toggle switches it off, heard as a
    // single state event.
    ZOVAudioSettings::Toggle(Type::BgMusic);
    EXPECT_EQ(heard, (std::vector<std::string>{"state SFX", "volume SFX", "state BgMusic"}));
    EXPECT_FALSE(ZOVAudioSettings::IsOn(Type::SFX));
    // The 0.5 is stored, but the group is still off, so reading it gives 0.
    EXPECT_EQ(ZOVAudioSettings::GetVolumn(Type::SFX), 0.0f);
}

// These helpers keep no state, so the test runs without the fixture.
TEST(AudioUltilitiesTest, NamesAndDecibels) {
    struct Case {
        Type type;
        const char* group;
        const char* param;
    };
    // The mixer spells the effects group "Sfx", while the preference keys use "SFX", so the two
    // names cannot be swapped. An unknown type such as 9 falls back to the effects group.
    const Case cases[] = {
        {Type::Master, "Master", "MasterVolume"},
        {Type::BgMusic, "BgMusic", "BgMusicVolume"},
        {Type::SFX, "Sfx", "SfxVolume"},
        {static_cast<Type>(9), "Sfx", "SfxVolume"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AudioUltilities::GetMixerGroupName(c.type), c.group);
        EXPECT_EQ(AudioUltilities::GetVolumnParamName(c.type), c.param);
    }
    EXPECT_NEAR(AudioUltilities::GetDbValue(0.0f), 20.0f * std::log10(1e-6f), 1e-3f);
    EXPECT_NEAR(AudioUltilities::GetDbValue(0.0f), -120.0f, 1e-3f);
    EXPECT_NEAR(AudioUltilities::GetDbValue(1.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(AudioUltilities::GetDbValue(0.5f), -6.0206f, 1e-3f);
}

}  // namespace
}  // namespace ZOVExtension::Audio::testing
