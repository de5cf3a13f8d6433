/*
 * Plays sources on a manual clock and compares two views of the same sound: what the source
 * reports (playing, position) and what the recording back-end was told (starts, stops, resumes,
 * gains). A test sets up a source, advances whole frames of 1/60 s, then reads both. Positions are
 * compared within 0.02 s, a little over one frame, because time moves only in frame steps.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Time.h"
#include "tests/platform/audio/AudioTestSupport.h"

namespace platform::testing {
namespace {

using Call = RecordingAudioBackend::Call;

class AudioSourceTest : public AudioTest {
  protected:
    // Puts the source on its own object, so that deactivating or destroying one speaker leaves the
    // others alone. Nothing plays until the test calls Play.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, bool loop = false) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->SetClip(std::move(clip));
        s->SetLoop(loop);
        return s;
    }
};

TEST_F(AudioSourceTest, PlaysOnRealTimeEvenWhenTheGameIsPaused) {
    // Game time stands still from here, so the position can only advance if the source follows
    // real time.
    Time::SetTimeScale(0.0f);
    AudioSource* s = MakeSource(SilentClip("blip", 1.0));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    RunSeconds(0.5);
    EXPECT_NEAR(s->time(), 0.5f, 0.02f);
    EXPECT_TRUE(s->isPlaying());
    // 30 frames have run and 33 more follow: 63 frames are 1.05 s, just past the end of the 1 s
    // clip.
    RunSeconds(0.55);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f) << "a finished clip rewinds";
    EXPECT_EQ(Recording().LiveVoices(), 0);
    // Exactly two calls: the natural end also sends a Stop to the back-end, and nothing is stopped
    // twice.
    ASSERT_EQ(Recording().Journal().size(), 2u);
    EXPECT_EQ(Recording().Journal()[0].call, Call::Start);
    EXPECT_EQ(Recording().Journal()[1].call, Call::Stop);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndKeepsOneVoice) {
    AudioSource* s = MakeSource(SilentClip("loop", 0.5), /*loop=*/true);
    s->Play();
    // 75 frames are 1.25 s: two full passes of 0.5 s and 0.25 s into the third. The wrap must not
    // start a second voice.
    RunSeconds(1.25);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 0.02f);
    EXPECT_EQ(Recording().StartCount("loop"), 1);
    EXPECT_TRUE(Recording().Journal()[0].loop);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayContinuesFromIt) {
    AudioSource* s = MakeSource(SilentClip("song", 2.0));
    s->Play();
    RunSeconds(0.5);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // Real time runs on for a second during the pause; the position must not count it.
    RunSeconds(1.0);
    EXPECT_NEAR(s->time(), 0.5f, 0.02f);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 0.02f);
    EXPECT_EQ(Recording().StartCount("song"), 1) << "continued, not restarted";
    // The paused voice is kept and resumed; a new Start here would lose the position held by the
    // back-end.
    EXPECT_EQ(Recording().Journal().back().call, Call::Resume);
}

TEST_F(AudioSourceTest, SettingTheSameClipAgainRewinds) {
    auto clip = SilentClip("song", 2.0);
    AudioSource* s = MakeSource(clip);
    s->Play();
    RunSeconds(0.5);
    // Assigning a clip stops and rewinds even when it is the clip already set, so the next Play is
    // a second Start at offset 0, not a resume.
    s->SetClip(clip);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    s->Play();
    EXPECT_EQ(Recording().StartCount("song"), 2);
    EXPECT_EQ(Recording().Journal().back().offset, 0.0f);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingStops) {
    AudioSource* a = MakeSource(SilentClip("a", 5.0));
    AudioSource* b = MakeSource(SilentClip("b", 5.0));
    a->Play();
    b->Play();
    a->gameObject()->SetActive(false);
    EXPECT_FALSE(a->isPlaying());
    Destroy(b->gameObject());
    // Destruction is checked only after a frame has run, while the deactivated source must already
    // read as stopped before it.
    rt.Step();
    EXPECT_EQ(Recording().LiveVoices(), 0);
    a->Play();
    EXPECT_FALSE(a->isPlaying()) << "an inactive source does not play";
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipUntilTheirOwnEnd) {
    AudioSource* s = MakeSource(nullptr);
    s->PlayOneShot(SilentClip("shot", 0.3));
    s->PlayOneShot(SilentClip("shot", 0.6));
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->clip(), nullptr) << "one-shots leave the clip alone";
    // 24 frames reach 0.4 s, past the 0.3 s shot but short of the 0.6 s one. The next 18 reach 0.7
    // s and end both. The two shots share a name, so they must be tracked as separate voices.
    RunSeconds(0.4);
    EXPECT_EQ(Recording().LiveVoices(), 1);
    RunSeconds(0.3);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Recording().LiveVoices(), 0);
}

TEST_F(AudioSourceTest, GainFollowsVolumeAndTheMixerChain) {
    auto mixer = AudioMixer::Create("Main");
    auto master = mixer->AddGroup("Master");
    auto sfx = mixer->AddGroup("Sfx", master);
    ASSERT_TRUE(mixer->ExposeVolume("MasterVolume", master));
    ASSERT_TRUE(mixer->ExposeVolume("SfxVolume", sfx));
    AudioSource* s = MakeSource(SilentClip("a", 5.0));
    s->SetOutputAudioMixerGroup(sfx);
    s->SetVolume(0.5f);
    s->Play();
    // Both groups are still at 0 dB, a factor of 1, so the voice starts with the source's own
    // volume.
    EXPECT_FLOAT_EQ(Recording().GainOf(s->voice()), 0.5f);
    mixer->SetFloat("MasterVolume", -20.0f);
    mixer->SetFloat("SfxVolume", -120.0f);
    // Mixer changes reach a voice that is already playing on the next frame.
    rt.Step();
    // Gains multiply along the chain: volume 0.5, Master at -20 dB gives 0.1, Sfx at -120 dB gives
    // 1e-6, in total 5e-8. The tolerance of 1e-9 is tighter than that, so rounding such a quiet
    // voice down to zero would fail.
    EXPECT_NEAR(Recording().GainOf(s->voice()), 0.5f * 0.1f * 1e-6f, 1e-9f);
}

TEST_F(AudioSourceTest, ValuesOutOfRangeAreClamped) {
    AudioSource* s = MakeSource(SilentClip("a", 1.0));
    s->SetVolume(3.0f);
    EXPECT_EQ(s->volume(), 1.0f);
    s->SetVolume(-1.0f);
    EXPECT_EQ(s->volume(), 0.0f);
    // The position is limited by the clip's length, here 1 s.
    s->SetTime(7.0f);
    EXPECT_EQ(s->time(), 1.0f);
    s->SetSpatialBlend(2.0f);
    EXPECT_EQ(s->spatialBlend(), 1.0f);
    s->SetMinDistance(10.0f);
    // A maximum below the minimum is raised to it, so the range never turns inside out.
    s->SetMaxDistance(5.0f);
    EXPECT_EQ(s->maxDistance(), 10.0f);
}

// A headless run plays sounds for hours; the silent back-end's journal keeps only its latest calls, and a
// voice started long ago can still be stopped.
TEST(RecordingAudioBackendTest, TheJournalKeepsTheLatestCallsWithinItsLimit) {
    RecordingAudioBackend backend;
    backend.Start(VoiceStart{1, 7, nullptr});
    // Each pass makes two calls, so six times the limit goes through the journal and the Start of
    // voice 1 cannot still be in it. Stopping voice 1 later thus needs a record of live voices
    // apart from the journal.
    const size_t many = RecordingAudioBackend::kJournalLimit * 3;
    for (size_t i = 0; i < many; ++i) {
        backend.Start(VoiceStart{static_cast<VoiceId>(i + 2), 8, nullptr});
        backend.Stop(static_cast<VoiceId>(i + 2));
    }
    EXPECT_LE(backend.Journal().size(), RecordingAudioBackend::kJournalLimit);
    EXPECT_EQ(backend.Journal().back().call, RecordingAudioBackend::Call::Stop);
    // Ids in the loop begin at 2, so the last one, at i = many - 1, is many + 1.
    EXPECT_EQ(backend.Journal().back().voice, static_cast<VoiceId>(many + 1));
    EXPECT_EQ(backend.LiveVoices(), 1);
    backend.Stop(1);
    EXPECT_EQ(backend.LiveVoices(), 0);
}

}  // namespace
}  // namespace platform::testing
