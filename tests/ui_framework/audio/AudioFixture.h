#pragma once
// A fresh runtime on the manual clock with the silent recording back-end, an empty in-memory preference
// store, the game's mixer (Master with BgMusic and Sfx under it, one exposed volume each) and an audio
// manager with a parked item template. The manager has had its first frame.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/PreferenceStore.h"
#include "ui_framework/audio/AudioManager.h"
#include "ui_framework/audio/ZOVAudioSettings.h"

namespace ZOVExtension::Audio::testing {

// A silent mono clip of exactly `seconds` (1000 frames per second).
inline std::shared_ptr<platform::AudioClip> SilentClip(const std::string& name, double seconds) {
    platform::WavData data;
    data.frequency = 1000;
    data.samples.assign(static_cast<size_t>(std::lround(seconds * 1000.0)), 0);
    return platform::AudioClip::Create(name, std::move(data));
}

inline std::shared_ptr<platform::AudioMixer> GameMixer() {
    auto mixer = platform::AudioMixer::Create("MainMixer");
    auto master = mixer->AddGroup("Master");
    auto music = mixer->AddGroup("BgMusic", master);
    auto sfx = mixer->AddGroup("Sfx", master);
    mixer->ExposeVolume("MasterVolume", master);
    mixer->ExposeVolume("BgMusicVolume", music);
    mixer->ExposeVolume("SfxVolume", sfx);
    return mixer;
}

class AudioManagerTest : public ::testing::Test {
  protected:
    AudioManagerTest() {
        platform::PlayerPrefs::Install(nullptr);
        platform::Random::Seed(1234);
        ZOVAudioSettings::defaultVolums.clear();  // defaults are per run; each test is a fresh run
    }
    ~AudioManagerTest() override { platform::PlayerPrefs::Install(nullptr); }

    // Builds the manager; `before` may store settings or change defaults before its first frame.
    AudioManager* MakeManager(float defaultMusic = 1.0f, float defaultSfx = 1.0f) {
        platform::GameObject* templ = platform::GameObject::Create("AudioItem");
        templ->AddComponent<platform::AudioSource>();
        templ->AddComponent<AudioItem>();
        templ->SetActive(false);
        auto* m = platform::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        m->mainMixer = mixer;
        m->audioItemTemplate = templ->GetComponent<AudioItem>();
        m->defaultBGMusicVolume = defaultMusic;
        m->defaultSfxVolume = defaultSfx;
        m->buttonClickAudio = SilentClip("click", 0.05);
        rt.Step();
        return m;
    }

    float Db(const char* param) const {
        float v = 999.0f;
        EXPECT_TRUE(mixer->GetFloat(param, v)) << param;
        return v;
    }
    platform::RecordingAudioBackend& Recording() { return *platform::AudioSystem::Current().recording(); }
    void RunSeconds(double seconds) { rt.Run(static_cast<int>(std::lround(seconds * 60.0))); }

    std::shared_ptr<platform::AudioMixer> mixer = GameMixer();
    platform::Runtime rt{std::make_unique<platform::ManualClock>(1.0 / 60.0)};
};

}  // namespace ZOVExtension::Audio::testing
