#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SdlAudioBackend.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace platform::testing {
namespace {

// The device back-end on SDL's dummy driver: no sound card, but every SDL_mixer call really runs.
class SdlAudioBackendTest : public AudioTest {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
        auto backend = SdlAudioBackend::Open();
        if (!backend) GTEST_SKIP() << "SDL audio could not open even the dummy driver";
        AudioSystem::Current().SetBackend(std::move(backend));
    }
};

TEST_F(SdlAudioBackendTest, PlaysPausesAndEndsVoicesOnTheDevice) {
    auto* speaker = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->SetClip(AudioClips::Load("audio/music_loop"));
    music->SetLoop(true);
    music->Play();
    music->Pause();
    music->Play();
    speaker->SetClip(AudioClips::Load("audio/coin"));
    speaker->SetTime(0.1f);
    speaker->Play();  // part-way start
    // More one-shots than the initial channel count: the back-end grows its channels.
    for (int i = 0; i < 40; ++i) speaker->PlayOneShot(AudioClips::Load("audio/click"));
    RunSeconds(0.5);
    EXPECT_FALSE(speaker->isPlaying());
    EXPECT_TRUE(music->isPlaying());
    music->SetVolume(0.2f);
    rt.Step();
    // Handing the voices back to the silent back-end keeps the music going from where it stood.
    AudioSystem::Current().SetBackend(nullptr);
    ASSERT_NE(AudioSystem::Current().recording(), nullptr);
    EXPECT_EQ(Recording().LiveVoices(), 1);
    EXPECT_GT(Recording().Journal().at(0).offset, 0.0f);
}

}  // namespace
}  // namespace platform::testing
