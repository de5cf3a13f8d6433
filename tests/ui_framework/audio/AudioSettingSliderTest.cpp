/*
 * Checks the link between a settings slider and the stored volume of one mixer group. On its first
 * frame the binder moves the slider to the group's current volume without storing anything; after
 * that, each move is stored, and a running manager passes it on to the mixer. The on/off state
 * stays separate: a group that is off shows 0, and moving its slider does not switch it on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIFactory.h"
#include "tests/ui_framework/audio/AudioFixture.h"
#include "ui_framework/audio/AudioSettingSlider.h"

namespace ZOVExtension::Audio::testing {
namespace {

using platform::PlayerPrefs;
using Type = AudioMixerGroupType;

// Adds a bound slider to the manager fixture. Tests that read the mixer call MakeManager
// themselves, since the binder needs only the settings.
class AudioSettingSliderTest : public AudioManagerTest {
  protected:
    // A settings slider standing at `start` before its first frame.
    platform::Slider* MakeSlider(Type type, float start) {
        platform::GameObject* canvas = platform::UIFactory::CreateCanvas("Canvas");
        auto* s = platform::UIFactory::CreateImage("Volume", canvas, {}, {400, 40})
                      ->gameObject()
                      ->AddComponent<platform::Slider>();
        // Placed without notifying, so the starting position cannot count as a move by the player.
        s->SetValueWithoutNotify(start);
        binder = s->gameObject()->AddComponent<AudioSettingSlider>();
        binder->mixerType = type;
        binder->slider = s;
        // The group and the slider must be assigned before this step, because the binder's first
        // frame uses them.
        rt.Step();
        return s;
    }
    AudioSettingSlider* binder = nullptr;
};

TEST_F(AudioSettingSliderTest, ShowsTheStoredVolumeAndStoresMoves) {
    AudioManager* m = MakeManager();
    PlayerPrefs::SetFloat("audio_volumn_BgMusic", 0.6f);
    // The volume was written straight to the store, past ZOVAudioSettings, so the mixer is
    // refreshed by hand.
    m->ResetMixerVolumn(Type::BgMusic);
    // Starting at 1 makes the 0.6 below provably come from the store.
    platform::Slider* s = MakeSlider(Type::BgMusic, 1.0f);
    EXPECT_FLOAT_EQ(s->value(), 0.6f);
    s->SetValue(0.5f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("audio_volumn_BgMusic"), 0.5f);
    EXPECT_NEAR(Db("BgMusicVolume"), -6.02f, 0.01f);
}

TEST_F(AudioSettingSliderTest, SwitchedOffGroupShowsZeroAndKeepsItsVolumeUntilMoved) {
    MakeManager();
    PlayerPrefs::SetFloat("audio_volumn_SFX", 0.6f);
    ZOVAudioSettings::SetOn(Type::SFX, false);
    platform::Slider* s = MakeSlider(Type::SFX, 1.0f);
    EXPECT_EQ(s->value(), 0.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("audio_volumn_SFX"), 0.6f) << "showing 0 stored nothing";

    s->SetValue(0.3f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("audio_volumn_SFX"), 0.3f);
    EXPECT_FALSE(ZOVAudioSettings::IsOn(Type::SFX)) << "moving the slider does not switch the group on";
    EXPECT_NEAR(Db("SfxVolume"), 20.0f * std::log10(1e-6f), 1e-3f);
}

TEST_F(AudioSettingSliderTest, DestroyedBinderStoresNothing) {
    platform::Slider* s = MakeSlider(Type::SFX, 1.0f);
    // Only the binder component goes; the slider lives on and can still be moved.
    platform::Destroy(binder);
    rt.Step();
    EXPECT_EQ(s->onValueChanged.ListenerCount(), 0u);
    s->SetValue(0.2f);
    // Without the key, neither showing the volume on the first frame nor the move afterwards
    // stored anything.
    EXPECT_FALSE(PlayerPrefs::HasKey("audio_volumn_SFX"));
}

}  // namespace
}  // namespace ZOVExtension::Audio::testing
