// The character's sounds: the voice spoken at random intervals during play and the clip sounds played at
// animation events.

#include <memory>

#include "characters/animation/AnimationSoundPlayerVXT.h"
#include "characters/effects/CharacterVoicePlayerVXT.h"
#include "characters/graphic/CharacterModelVXT.h"
#include "framework/common/AnimationEventTrigger.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "tests/ui_framework/audio/AudioFixture.h"

namespace characters::testing {
namespace {

using ZOVExtension::Audio::testing::AudioManagerTest;
using ZOVExtension::Audio::testing::SilentClip;

class CharacterSoundsTest : public AudioManagerTest {
  protected:
    void SetUp() override { MakeManager(); }
    // PlayerModel is static and outlives the test, while the function stored in it refers to a
    // local of the test body. Left set, it would be called with a dangling reference.
    void TearDown() override { CharacterVoicePlayerVXT::PlayerModel = nullptr; }
};

TEST_F(CharacterSoundsTest, VoiceSpeaksAtItsIntervalsOnlyWhilePlayRuns) {
    platform::GameObject* body = platform::GameObject::Create("Player Model");
    auto* model = body->AddComponent<CharacterModelVXT>();
    model->VoiceSound = SilentClip("hey", 0.2);
    auto* voice = platform::GameObject::Create("Voice")->AddComponent<CharacterVoicePlayerVXT>();
    // Equal bounds leave the random interval one possible value, one second, which makes the
    // counts below exact.
    voice->timer.SetTime(1.0f, 1.0f);
    rt.Step();
    ASSERT_NE(voice->soundPlayer.Get(), nullptr);

    CharacterVoicePlayerVXT::PlayerModel = [&] { return model; };
    RunSeconds(3.0);
    EXPECT_EQ(Recording().StartCount("hey"), 0) << "no gameplay manager: play is not running";
    auto* gameplay = platform::GameObject::Create("Gameplay")->AddComponent<GameplayManagerVXT>();
    RunSeconds(3.0);
    EXPECT_EQ(Recording().StartCount("hey"), 0) << "play does not count as running until the game says so";

    gameplay->IsPlaying = true;
    // A fresh timer fires at once, then once a second.
    RunSeconds(2.55);
    EXPECT_EQ(Recording().StartCount("hey"), 3);
    gameplay->IsPlaying = false;
    RunSeconds(3.0);
    EXPECT_EQ(Recording().StartCount("hey"), 3);

    // Play is stopped here, so only the timed voice depends on it; a direct request sounds
    // regardless.
    voice->PlaySound(SilentClip("ouch", 0.1));
    EXPECT_EQ(Recording().StartCount("ouch"), 1);
}

TEST_F(CharacterSoundsTest, AnimationEventPlaysOneOfItsClips) {
    platform::GameObject* go = platform::GameObject::Create("Model");
    auto* trigger = go->AddComponent<ZOVExtension::AnimationEventTrigger>();
    auto* sounds = go->AddComponent<AnimationSoundPlayerVXT>();
    sounds->trigger = trigger;
    sounds->eventName = "Step";
    sounds->sounds = {SilentClip("step_a", 0.05), SilentClip("step_b", 0.05)};
    rt.Step();
    for (int i = 0; i < 40; ++i) {
        trigger->OnAnimationEvent("Step");
        // Longer than the 0.05 s clips, so each has ended before the next event.
        RunSeconds(0.1);
    }
    trigger->OnAnimationEvent("Other");
    const int a = Recording().StartCount("step_a");
    const int b = Recording().StartCount("step_b");
    // The "Other" event would make this 41 if names were not compared.
    EXPECT_EQ(a + b, 40);
    // An even pick gives about 20 of each, so more than 8 leaves wide room for chance yet fails if
    // one clip is hardly ever chosen.
    EXPECT_GT(a, 8);
    EXPECT_GT(b, 8);
}

}  // namespace
}  // namespace characters::testing
