/*
 * Drives the audio manager through the fixture and the manual clock. MakeManager builds it and
 * runs its first frame, in which stored settings reach the mixer; after that, changes go through
 * ZOVAudioSettings, whose events the manager listens to. Playing a sound takes an item from the
 * pool or copies the template, and timers or a recycle call bring items back, so how far a test
 * runs the clock decides which state it sees. Results are read from the mixer's exposed volumes,
 * the preference store, the recording back-end, and the manager's children and pool, where child
 * count and pool size together tell a reused item from a new one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/ui_framework/audio/AudioFixture.h"
#include "ui_framework/audio/AudioExtension.h"

namespace ZOVExtension::Audio::testing {
namespace {

using platform::PlayerPrefs;
using Type = AudioMixerGroupType;
// The small term that stands in for volume 0 keeps the logarithm finite: log10(1e-6) is -6, and 20
// times that is the floor expected wherever a group is silent.
const float kOffDb = 20.0f * std::log10(1e-6f);  // -120 dB

TEST_F(AudioManagerTest, FirstFrameTurnsStoredSettingsIntoDecibels) {
    // Both settings are written before MakeManager because the step inside it is the frame in
    // which the manager applies what is stored.
    PlayerPrefs::SetFloat("audio_volumn_BgMusic", 0.25f);
    PlayerPrefs::SetInt("is_audio_on_SFX", 0);
    MakeManager(1.0f, 0.5f);
    EXPECT_NEAR(Db("MasterVolume"), 0.0f, 1e-4f);
    // 20 * log10(0.25) is about -12.04, so the stored volume wins over the music default of 1.0
    // passed above. Master has nothing stored and falls back to 1, which is 0 dB.
    EXPECT_NEAR(Db("BgMusicVolume"), -12.04f, 0.01f);
    EXPECT_NEAR(Db("SfxVolume"), kOffDb, 1e-3f);
    // No effects volume was ever stored, so switching the group on brings out the default of 0.5:
    // 20 * log10(0.5) is about -6.02.
    ZOVAudioSettings::SetOn(Type::SFX, true);
    EXPECT_NEAR(Db("SfxVolume"), -6.02f, 0.01f) << "the manager's default effects volume";
}

TEST_F(AudioManagerTest, SwitchedOffGroupStaysSilentWhileItsVolumeChanges) {
    MakeManager();
    ZOVAudioSettings::SetOn(Type::SFX, false);
    EXPECT_NEAR(Db("SfxVolume"), kOffDb, 1e-3f);
    // A volume set while the group is off has to be stored but not heard. If it were dropped,
    // switching the group on again would bring back the old level.
    ZOVAudioSettings::SetVolumn(Type::SFX, 0.5f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("audio_volumn_SFX"), 0.5f);
    EXPECT_NEAR(Db("SfxVolume"), kOffDb, 1e-3f);
    ZOVAudioSettings::SetOn(Type::SFX, true);
    // The added 1e-6 mirrors the conversion under test, which allows the tight tolerance; the next
    // check pins the same result to a plain number.
    EXPECT_NEAR(Db("SfxVolume"), 20.0f * std::log10(0.5f + 1e-6f), 1e-3f);
    EXPECT_NEAR(Db("SfxVolume"), -6.02f, 0.01f);
}

TEST_F(AudioManagerTest, StoredVolumesOutsideZeroToOneAreClamped) {
    MakeManager();
    struct Case {
        float stored;
        float db;
    };
    // 2 is cut to 1 and gives 0 dB, while -1 is raised to 0 and gives the floor. NaN fails every
    // ordered comparison, so a simple range check can let it through; here it has to end as
    // silence.
    const Case cases[] = {{2.0f, 0.0f}, {-1.0f, kOffDb}, {std::numeric_limits<float>::quiet_NaN(), kOffDb}};
    for (const Case& c : cases) {
        ZOVAudioSettings::SetVolumn(Type::BgMusic, c.stored);
        const float db = Db("BgMusicVolume");
        EXPECT_FALSE(std::isnan(db)) << c.stored;
        EXPECT_NEAR(db, c.db, 1e-3f) << c.stored;
    }
}

TEST_F(AudioManagerTest, DestroyedManagerNoLongerListens) {
    AudioManager* m = MakeManager();
    // The single listener is the manager's own, which gives the zero counts after its destruction
    // their meaning.
    EXPECT_EQ(ZOVAudioSettings::OnChangeAudioVolumn.Count(), 1u);
    platform::Destroy(m->gameObject());
    rt.Step();
    EXPECT_EQ(AudioManager::Ins(), nullptr);
    EXPECT_EQ(ZOVAudioSettings::OnChangeAudioState.Count(), 0u);
    EXPECT_EQ(ZOVAudioSettings::OnChangeAudioVolumn.Count(), 0u);
    ZOVAudioSettings::SetVolumn(Type::SFX, 0.5f);  // must not reach the destroyed manager
    // The mixer still holds the 0 dB of the default volume 1. A manager that was still subscribed
    // would have moved it to about -6.02.
    EXPECT_NEAR(Db("SfxVolume"), 0.0f, 1e-4f);
}

// A new pooled item is a copy of the whole template, not a bare object with some source settings copied.
TEST_F(AudioManagerTest, NewItemIsACopyOfTheTemplateWithChildrenComponentsAndEverySourceSetting) {
    AudioManager* m = MakeManager();
    platform::GameObject* templ = m->audioItemTemplate.Get()->gameObject();
    // A child object and an extra component show that the copy takes in the whole object tree, not
    // just the audio source.
    platform::GameObject* child = platform::GameObject::Create("Echo");
    child->transform()->SetParent(templ->transform(), false);
    child->AddComponent<platform::AudioSource>();
    templ->AddComponent<platform::SpriteRenderer>()->color = platform::Color::Red();
    platform::AudioSource* s = templ->GetComponent<platform::AudioSource>();
    const auto clip = SilentClip("hum", 0.3);
    // Distinctive values are used throughout, so a setting that the copy missed shows up instead
    // of matching by accident.
    s->SetClip(clip);
    s->SetLoop(true);
    s->SetVolume(0.25f);
    s->SetPitch(1.5f);
    s->SetOutputAudioMixerGroup(m->GetMixerGroup(Type::BgMusic));
    s->SetSpatialBlend(0.75f);
    s->SetRolloffMode(platform::AudioRolloffMode::Linear);
    s->SetMinDistance(2.0f);
    s->SetMaxDistance(40.0f);

    // Nothing has been recycled yet, so the pool is empty and the item has to be made from the
    // template as it stands now.
    AudioItem* item = m->GetAudioItem();
    ASSERT_NE(item, nullptr);
    platform::GameObject* copy = item->gameObject();
    ASSERT_NE(copy, templ);
    EXPECT_EQ(copy->transform()->parent(), m->transform());
    EXPECT_EQ(copy->name(), templ->name());
    ASSERT_EQ(copy->transform()->childCount(), 1);
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->name(), "Echo");
    ASSERT_NE(copy->GetComponent<platform::SpriteRenderer>(), nullptr);
    EXPECT_EQ(copy->GetComponent<platform::SpriteRenderer>()->color, platform::Color::Red());
    const platform::AudioSource* c = item->Source();
    EXPECT_EQ(c, copy->GetComponent<platform::AudioSource>()) << "its own source, not the template's";
    EXPECT_EQ(c->clip(), clip);
    EXPECT_TRUE(c->loop());
    EXPECT_FLOAT_EQ(c->volume(), 0.25f);
    EXPECT_FLOAT_EQ(c->pitch(), 1.5f);
    EXPECT_EQ(c->outputAudioMixerGroup(), m->GetMixerGroup(Type::BgMusic));
    EXPECT_FLOAT_EQ(c->spatialBlend(), 0.75f);
    EXPECT_EQ(c->rolloffMode(), platform::AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(c->minDistance(), 2.0f);
    EXPECT_FLOAT_EQ(c->maxDistance(), 40.0f);
    // Played through the pool it still goes to the group asked for.
    m->PlaySFX(SilentClip("coin", 0.2));
    // The first item is still in use and the pool is empty, so PlaySFX makes a second child; index
    // 1 is therefore the item it played.
    ASSERT_EQ(m->transform()->childCount(), 2);
    const AudioItem* played = m->transform()->GetChild(1)->gameObject()->GetComponent<AudioItem>();
    // The copied source started out on the BgMusic group, so finding SFX here shows that playing
    // sets the group anew instead of trusting the template.
    EXPECT_EQ(const_cast<AudioItem*>(played)->Source()->outputAudioMixerGroup(), m->GetMixerGroup(Type::SFX));
    EXPECT_TRUE(played->IsPlaying());
}

TEST_F(AudioManagerTest, EffectReturnsToThePoolOnRealTimeWhileTheGameIsPaused) {
    AudioManager* m = MakeManager();
    // With a time scale of 0, scaled time stands still. A return timer that counted scaled time
    // would never run out and the item would never come back.
    platform::Time::SetTimeScale(0.0f);
    auto clip = SilentClip("coin", 0.5);
    m->PlaySFX(clip);
    ASSERT_EQ(m->transform()->childCount(), 1)
        << "no free item: one made from the template under the manager";
    AudioItem* item = m->transform()->GetChild(0)->gameObject()->GetComponent<AudioItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsPlaying());
    EXPECT_EQ(item->Source()->outputAudioMixerGroup(), m->GetMixerGroup(Type::SFX));
    // 0.55 s is 33 frames, past the clip's 0.5 s but before the 0.6 s at which the item returns.
    // The further 0.1 s below brings the total to 0.65 s.
    RunSeconds(0.55);
    EXPECT_TRUE(m->UnuseAudioItems.empty()) << "still inside length + 0.1 s";
    EXPECT_FALSE(item->IsPlaying()) << "the clip itself has ended";
    RunSeconds(0.1);
    ASSERT_EQ(m->UnuseAudioItems.size(), 1u);
    EXPECT_EQ(m->UnuseAudioItems.front().Get(), item);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    m->PlaySFX(clip);
    EXPECT_TRUE(m->UnuseAudioItems.empty());
    EXPECT_EQ(m->transform()->childCount(), 1) << "the parked item was reused";
}

TEST_F(AudioManagerTest, EffectsOfASwitchedOffGroupPlaySilentlyAndStillReturn) {
    // Stored before the manager exists, so its first frame already puts the effects group at the
    // floor.
    ZOVAudioSettings::SetOn(Type::SFX, false);
    AudioManager* m = MakeManager();
    m->PlaySFX({SilentClip("a", 0.2), SilentClip("b", 0.3)});
    rt.Step();
    // Both clips own a voice: a group that is off is silenced in the mixer, and playback is not
    // skipped.
    ASSERT_EQ(Recording().LiveVoices(), 2);
    // -120 dB is a gain of 10^(-120/20) = 1e-6, which lies under the limit of 1e-5.
    for (const auto& e : Recording().Journal()) EXPECT_LT(Recording().GainOf(e.voice), 1e-5f);
    // The longer clip is due back after 0.3 + 0.1 s, so 0.5 s covers both items.
    RunSeconds(0.5);
    EXPECT_EQ(m->UnuseAudioItems.size(), 2u);
}

TEST_F(AudioManagerTest, DelayedEffectPlaysAboutOnceASecond) {
    AudioManager* m = MakeManager();
    // With a full second already gone, the first request below is let through instead of being
    // held back by the 1 s delay.
    RunSeconds(1.0);  // the throttles' clocks start at 0
    auto clip = SilentClip("step", 0.05);
    // 180 frames at 60 per second are 3 s of asking on each frame. With one start let through per
    // second, they fall near frames 0, 60 and 120, which makes three.
    for (int frame = 0; frame < 180; ++frame) {
        m->PlayDelaySFX(clip, 1.0f);
        rt.Step();
    }
    EXPECT_EQ(Recording().StartCount("step"), 3);
    // The throttle is looked up by the clip's instance id and keeps the delay it was last given.
    EXPECT_FLOAT_EQ(m->GetSoundPlayer(clip->GetInstanceID()).delayTime, 1.0f);
}

TEST_F(AudioManagerTest, SameMusicKeepsPlayingAndOverrideRestartsIt) {
    AudioManager* m = MakeManager();
    auto song = SilentClip("song", 10.0);
    m->ChangeBGMusic(song);
    RunSeconds(1.0);
    // Asking for the song that is already playing changes nothing: there is still one start, and
    // the playhead stays near 1 s instead of jumping to 0.
    m->ChangeBGMusic(song);
    AudioItem* music = m->bgAudioItem.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(Recording().StartCount("song"), 1);
    EXPECT_NEAR(music->Source()->time(), 1.0f, 0.02f);
    EXPECT_EQ(music->Source()->outputAudioMixerGroup(), m->GetMixerGroup(Type::BgMusic));

    m->ChangeBGMusic(song, /*overrideClip=*/true);
    EXPECT_EQ(Recording().StartCount("song"), 2);
    EXPECT_EQ(music->Source()->time(), 0.0f);

    m->ChangeBGMusic(SilentClip("other", 10.0));
    EXPECT_EQ(m->bgAudioItem.Get(), music) << "one music item for the whole run";
    EXPECT_TRUE(music->Source()->loop());
    // 12 s outlast the 10 s clip, so music still playing proves the loop. The empty pool shows
    // that the music item is not sent back when a clip length has passed, as an effect is.
    RunSeconds(12.0);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(m->UnuseAudioItems.empty());
}

TEST_F(AudioManagerTest, MusicPausesAndComesBack) {
    AudioManager* m = MakeManager();
    m->ChangeBGMusic(SilentClip("song", 10.0));
    RunSeconds(1.0);
    // Pausing also sets the source volume to 0, so each way of resuming has to restore the volume
    // as well as playback.
    m->PauseBGMusic();
    AudioItem* music = m->bgAudioItem.Get();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(music->Source()->volume(), 0.0f);
    m->UnPauseBGMusic();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->Source()->volume(), 1.0f);
    m->PauseBGMusic();
    // No frame runs between the pauses and this call, so the playhead is still near 1 s; starting
    // the song over would show 0.
    m->ReplayBGMusic();
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Source()->time(), 1.0f, 0.02f) << "from where the source stood";
}

TEST_F(AudioManagerTest, ParkedItemIsNeverHandedOutTwice) {
    AudioManager* m = MakeManager();
    AudioItem* item = m->GetAudioItem();
    // The same item is handed back four times: through the manager, through itself, and twice in
    // one list. The pool may hold it once only, or two later callers would share one source.
    m->RecycleAudioItem(item);
    item->Recyle();
    std::vector<platform::Handle<AudioItem>> again{item, item};
    AudioExtension::Recyle(again);
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(m->UnuseAudioItems.size(), 1u);
    // The first request empties the pool, so the second has to get a newly made item.
    AudioItem* first = m->GetAudioItem();
    AudioItem* second = m->GetAudioItem();
    EXPECT_EQ(first, item);
    EXPECT_NE(second, item);
}

TEST_F(AudioManagerTest, CompletionActionFiresOnceAndIsNotInherited) {
    AudioManager* m = MakeManager();
    auto clip = SilentClip("shot", 0.2);
    int calls = 0;
    AudioItem* item = m->PlaySound(clip, Type::SFX, false);
    item->OnCompleted([&] { ++calls; });
    // One second is far beyond the 0.2 s clip, so an action that repeated would have been counted
    // again. It is also cleared after it runs, so a later play cannot fire it.
    RunSeconds(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(item->finished, nullptr);

    // An effect recycled early by its owner: the next user of the item must not get its action.
    m->PlaySFX(clip);
    // PlaySound leaves its item with the caller, so the first one never went back and the effect
    // became the second child. If the pool is not empty, that reasoning fails, and the null stops
    // the test at the assertion.
    AudioItem* effect = m->UnuseAudioItems.empty()
                            ? m->transform()->GetChild(1)->gameObject()->GetComponent<AudioItem>()
                            : nullptr;
    ASSERT_NE(effect, nullptr);
    effect->Recyle();
    // The pool holds just the recycled effect, so this call has to return it. The action PlaySFX
    // had attached would park the item while its new owner still uses it.
    AudioItem* reused = m->PlaySound(clip, Type::SFX, false);
    ASSERT_EQ(reused, effect);
    RunSeconds(1.0);
    EXPECT_TRUE(reused->gameObject()->activeSelf()) << "no stale action sent it back to the pool";
    EXPECT_TRUE(m->UnuseAudioItems.empty());
}

TEST_F(AudioManagerTest, ReplayingAnItemDoesNotFireTheNewActionEarly) {
    AudioManager* m = MakeManager();
    AudioItem* item = m->PlaySound(SilentClip("short", 0.5), Type::SFX, false);
    RunSeconds(0.3);
    int calls = 0;
    // The second play begins 0.3 s into the first and must cancel its timer, because the new
    // action belongs to the 1 s clip.
    item->PlaySoundOnce(SilentClip("long", 1.0));
    item->OnCompleted([&] { ++calls; });
    RunSeconds(0.5);  // the first play's timer would have run out here
    EXPECT_EQ(calls, 0);
    // Now 1.2 s into the long clip, past its full length, so the action is due exactly once.
    RunSeconds(0.7);
    EXPECT_EQ(calls, 1);
}

TEST_F(AudioManagerTest, PositionedEffectGoesBackTo2DWhenDone) {
    AudioManager* m = MakeManager();
    m->Play3DSFX(SilentClip("boom", 0.3), platform::Vector3(4, 0, 2), 25.0f,
                 platform::AudioRolloffMode::Linear);
    // The manager had no children before the call, so child 0 is the item it just placed.
    AudioItem* item = m->transform()->GetChild(0)->gameObject()->GetComponent<AudioItem>();
    EXPECT_EQ(item->transform()->position(), platform::Vector3(4, 0, 2));
    EXPECT_EQ(item->Source()->spatialBlend(), 1.0f);
    EXPECT_EQ(item->Source()->rolloffMode(), platform::AudioRolloffMode::Linear);
    EXPECT_EQ(item->Source()->minDistance(), 0.0f);
    EXPECT_EQ(item->Source()->maxDistance(), 25.0f);
    RunSeconds(0.5);
    // The blend has to be back at 0 before the item is used again, or the next plain effect would
    // sound from a place in the world.
    EXPECT_EQ(item->Source()->spatialBlend(), 0.0f);
    EXPECT_EQ(m->UnuseAudioItems.size(), 1u);
}

TEST_F(AudioManagerTest, NoClipPlaysNothing) {
    AudioManager* m = MakeManager();
    // The typed null picks the overload for a single clip, since PlaySFX also accepts a list.
    m->PlaySFX(std::shared_ptr<platform::AudioClip>());
    m->Play3DSFX(nullptr, {}, 10.0f, platform::AudioRolloffMode::Logarithmic);
    m->PlayDelaySFX(nullptr, 1.0f);
    m->ChangeBGMusic(nullptr, true);
    EXPECT_EQ(m->PlaySound(nullptr, Type::SFX, true), nullptr);
    // The clip is checked before an item is taken, so a null request leaves no idle child behind
    // and does not touch the music id.
    EXPECT_EQ(m->transform()->childCount(), 0);
    EXPECT_EQ(m->playingBGMusicID, 0);
    m->PlayButtonClickSFX();
    EXPECT_EQ(Recording().StartCount("click"), 1);
}

TEST_F(AudioManagerTest, FadesEndNearTheTargetAndThenActOnTheSource) {
    AudioManager* m = MakeManager();
    m->ChangeBGMusic(SilentClip("song", 30.0));
    AudioItem* music = m->bgAudioItem.Get();
    // The pause has to wait for the fade: after 0.2 s the source is still playing and audible, and
    // it is paused once the volume is down to 0.01 or less.
    music->PauseSmoothy(5.0f);
    RunSeconds(0.2);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_GT(music->Source()->volume(), 0.01f);
    RunSeconds(3.0);
    EXPECT_LE(music->Source()->volume(), 0.01f);
    EXPECT_TRUE(music->Source()->isPaused());
    // Fading in goes the other way round: the source resumes at once and the volume then climbs.
    music->UnpauseSmoothy(5.0f);
    EXPECT_TRUE(music->IsPlaying()) << "audible while it fades in";
    RunSeconds(3.0);
    EXPECT_GE(music->Source()->volume(), 0.99f);
    // A new fade replaces the running one; an immediate pause stops it.
    music->SmoothVolumn(0.0f, 1.0f, nullptr);
    // Half a second later the volume is exactly 0, where a fade alone need only come within 0.01
    // of its target.
    music->PauseImmedietely();
    RunSeconds(0.5);
    EXPECT_EQ(music->Source()->volume(), 0.0f);
}

}  // namespace
}  // namespace ZOVExtension::Audio::testing
