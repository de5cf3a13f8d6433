/*
 * Drives a shipped skin model through single frames and checks when action callbacks fire, which
 * animator triggers are raised and which clip plays. The fixture loads the model and runs one
 * frame; each test then calls the driver and reads the outcome from the engine animator or from
 * its callbacks. An action passes through start, hit and finish, where the hit comes from an event
 * in the clip and the finish from the action's own wait. Several tests pull those two apart by
 * changing the time scale, the animator's clock or the action lengths.
 */
#include "characters/animation/CharacterAnimatorVXT.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "characters/graphic/CharacterModelVXT.h"
#include "framework/common/AnimationEventTrigger.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/Time.h"
#include "tests/characters/CharactersFixture.h"

namespace characters::testing {
namespace {

namespace P = CharacterAnimatorParams;
using platform::Animator;
using platform::Time;

// A skin model from the shipped content: the driver, the engine animator with the character controller and
// the event hub.
class CharacterAnimatorTest : public CharactersTest {
  protected:
    // The frame length is a constructor argument because the clock is built with the fixture,
    // before SetUp runs.
    explicit CharacterAnimatorTest(double frameDelta = 1.0 / 64.0) : CharactersTest(frameDelta) {}
    void SetUp() override {
        CharactersTest::SetUp();
        platform::GameObject* go =
            platform::Instantiate(platform::Resources::LoadTemplate("Prefabs/Characters/Rookie"));
        // A fatal failure in SetUp keeps the test body from running, so the tests may use driver
        // and animator without checking them.
        ASSERT_NE(go, nullptr);
        driver = go->GetComponent<CharacterAnimatorVXT>();
        ASSERT_NE(driver, nullptr);
        animator = driver->GetAnimator();
        ASSERT_NE(animator, nullptr);
        rt.Step();
    }
    // Runs until the condition holds; the game time it took.
    float TimeUntil(const std::function<bool()>& condition, int maxFrames = 400) {
        // Measured on unscaled time, which keeps running at time scale 0. If the condition never
        // holds, the result is the whole span tried: 400 frames of 1/64 s give 6.25 s, which the
        // callers' tolerances reject.
        const float start = Time::unscaledTime();
        rt.RunUntil(condition, maxFrames);
        return Time::unscaledTime() - start;
    }
    CharacterAnimatorVXT* driver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(CharacterAnimatorTest, AttackHitsOnceAtItsClipEventBetweenStartAndFinish) {
    std::vector<std::string> seen;
    std::vector<float> at;
    const float start = Time::unscaledTime();
    // Records the name and the time side by side, so at[i] is the moment of seen[i].
    auto note = [&](const char* what) {
        seen.emplace_back(what);
        at.push_back(Time::unscaledTime() - start);
    };
    driver->Action(
        ActionType::Attack, [&] { note("start"); }, [&] { note("hit"); }, [&] { note("finish"); });
    // The action counts as running from the call itself, before its start callback has come.
    EXPECT_TRUE(driver->IsDoingAction());
    // A second action while the first runs is dropped with its callbacks.
    driver->Action(
        ActionType::Click, [&] { note("start2"); }, [&] { note("hit2"); }, [&] { note("finish2"); });
    // Runs well past the 0.6 s finish, so callbacks of the dropped click would have had time to
    // show up in the list.
    RunFor(1.5);
    ASSERT_EQ(seen, (std::vector<std::string>{"start", "hit", "finish"}));
    // Callbacks land on frame boundaries, hence the allowance of one and a half frames. For
    // example, 0.1 s is 6.4 frames, so the first frame to reach it is the seventh, at about 0.109
    // s.
    EXPECT_NEAR(at[0], 0.1f, 1.5f / 64);
    // The shipped attack clip lands its hit 0.3 s in.
    EXPECT_NEAR(at[1], 0.3f, 1.5f / 64);
    EXPECT_NEAR(at[2], 0.6f, 1.5f / 64);
    EXPECT_FALSE(driver->IsDoingAction());
    EXPECT_FALSE(driver->IsInActionAnimation());
}

// Separates the two clocks of an action: the hit follows the animator's clock, which can be
// switched to real time, while the finish stays on game time.
TEST_F(CharacterAnimatorTest, PausedGameHoldsTheActionUnlessTheAnimatorRunsOnRealTime) {
    int hits = 0;
    int finishes = 0;
    Time::SetTimeScale(0.0f);
    driver->Action(
        ActionType::Attack, nullptr, [&] { ++hits; }, [&] { ++finishes; });
    // Frames are still stepped here, 64 of them; only game time stands still.
    RunFor(1.0);
    EXPECT_EQ(hits, 0) << "game time is frozen";
    // The change into the attack state does not need game time to pass, only the progress of the
    // clip does.
    EXPECT_EQ(animator->CurrentStateName(), "Attack");

    driver->SetUnscale(true);
    const float took = TimeUntil([&] { return hits > 0; });
    EXPECT_EQ(hits, 1);
    // The full 0.3 s is still ahead when the animator is switched over, so none of the paused
    // second was counted towards the clip.
    EXPECT_NEAR(took, 0.3f, 2.0f / 64);
    RunFor(1.0);
    EXPECT_EQ(hits, 1) << "the clip does not loop";
    EXPECT_EQ(finishes, 0) << "the action's own wait is on game time";

    Time::SetTimeScale(1.0f);
    // The finish wait has made no progress up to here, and one second of game time covers its 0.6
    // s.
    RunFor(1.0);
    EXPECT_EQ(finishes, 1);
    driver->SetUnscale(false);
    EXPECT_EQ(animator->updateMode, platform::AnimatorUpdateMode::Normal);
}

// Twenty frames a second instead of sixty-four.
class CharacterAnimatorSlowFramesTest : public CharacterAnimatorTest {
  protected:
    CharacterAnimatorSlowFramesTest() : CharacterAnimatorTest(1.0 / 20.0) {}
};

// Expects 0.1, 0.19, 0.271, 0.3439 and 0.40951 over five frames. Both fixtures share these
// numbers, so the blend must not scale with the frame length: at 20 frames a second, 5 x 0.05 s
// would close a quarter of the gap instead.
void ExpectTenthOfTheGapPerFrame(platform::Runtime& rt, CharacterAnimatorVXT* driver, Animator* animator) {
    // 5 x the 0.02 s physics step: a tenth of what is left, each frame.
    driver->SetMoveSpeed(1.0f);
    float expected = 0.0f;
    for (int i = 0; i < 5; ++i) {
        rt.Step();
        expected += (1.0f - expected) * 0.1f;
        EXPECT_NEAR(animator->GetFloat(P::MoveSpeed), expected, 1e-5f);
    }
}

TEST_F(CharacterAnimatorTest, MoveBlendClosesATenthOfTheGapPerFrame) {
    ExpectTenthOfTheGapPerFrame(rt, driver, animator);
}

TEST_F(CharacterAnimatorSlowFramesTest, MoveBlendClosesATenthOfTheGapPerFrameAtLowFrameRates) {
    ExpectTenthOfTheGapPerFrame(rt, driver, animator);
}

// No frame runs in this test, so a trigger stays as the driver left it until it is reset by hand.
// Each reset therefore makes the next check speak for the latest call alone.
TEST_F(CharacterAnimatorTest, ChangeStateFiresOnlyOnAChangeOrAfterACancel) {
    animator->ResetTrigger(P::ChangeState);
    driver->ChangeState(AnimationState::Falling);
    EXPECT_TRUE(animator->IsTriggerSet(P::ChangeState));
    EXPECT_EQ(animator->GetInteger(P::State), 1);
    animator->ResetTrigger(P::ChangeState);
    driver->ChangeState(AnimationState::Falling);
    EXPECT_FALSE(animator->IsTriggerSet(P::ChangeState));
    // Cancelling makes the driver treat the next request as a change, even though the state asked
    // for is the same as before.
    driver->CancelAction();
    driver->ChangeState(AnimationState::Falling);
    EXPECT_TRUE(animator->IsTriggerSet(P::ChangeState));
}

TEST_F(CharacterAnimatorTest, StatesLandingJumpAndCarryWhileAnActionRuns) {
    driver->Action(ActionType::Open, nullptr, nullptr, nullptr);
    animator->ResetTrigger(P::ChangeState);
    driver->ChangeState(AnimationState::Dance);
    EXPECT_EQ(animator->GetInteger(P::State), 4) << "the state is stored";
    EXPECT_FALSE(animator->IsTriggerSet(P::ChangeState)) << "but not played during the action";
    // Both calls are made while the action is still running and are dropped, unlike the state
    // above, which is kept for later.
    driver->Jump();
    driver->Landing(LandingType::Hard);
    EXPECT_FALSE(animator->IsTriggerSet(P::Jump));
    EXPECT_FALSE(animator->IsTriggerSet(P::Landing));
    RunFor(1.0);
    EXPECT_EQ(animator->CurrentStateName(), "Dance") << "the action's end plays the state set meanwhile";

    driver->ChangeCarryType(CarryType::HeadCarry);
    EXPECT_EQ(animator->GetInteger(P::CarryType), 1);
    // Cleared so that a trigger left by the first carry change is not mistaken for one raised by
    // the repeat.
    animator->ResetTrigger(P::ChangeState);
    driver->ChangeCarryType(CarryType::HeadCarry);
    EXPECT_FALSE(animator->IsTriggerSet(P::ChangeState));
    driver->Landing(LandingType::Hard);
    EXPECT_FALSE(animator->IsTriggerSet(P::Landing)) << "no landing while carrying on the head";
}

// Walks a table of state and vehicle pairs to their clips, then covers what a table row cannot:
// the random death clip and the jump that passes through landing back to locomotion.
TEST_F(CharacterAnimatorTest, EveryGameStateReachesItsClip) {
    struct Case {
        AnimationState state;
        VehicleType vehicle;
        const char* clip;
    };
    const Case cases[] = {
        {AnimationState::Locomotion, VehicleType::Foot, "Locomotion"},
        {AnimationState::Locomotion, VehicleType::Jetpack, "Fly"},
        {AnimationState::Locomotion, VehicleType::Crouch, "Crouch"},
        {AnimationState::Falling, VehicleType::Foot, "Falling"},
        {AnimationState::ClimbLadder, VehicleType::Foot, "ClimbLadder"},
        {AnimationState::Dance, VehicleType::Foot, "Dance"},
    };
    for (const Case& c : cases) {
        // The first three rows keep the same state and change only the vehicle, so the clip has to
        // follow the vehicle as well as the state.
        driver->ChangeVehicle(c.vehicle);
        driver->ChangeState(c.state);
        rt.Step();
        EXPECT_EQ(animator->CurrentStateName(), c.clip) << static_cast<int>(c.state);
    }
    // Death picks one of two clips, each about as often.
    int first = 0;
    // Even odds give 100 of 200 on average with a standard deviation of about 7, so the limits of
    // 70 and 130 lie over four deviations out. The fixture's fixed seed also keeps the draw
    // repeatable.
    for (int i = 0; i < 200; ++i) {
        driver->SetState(AnimationState::Dead);
        first += animator->GetInteger(P::DieType) == 0;
    }
    EXPECT_GT(first, 70);
    EXPECT_LT(first, 130);
    driver->SwitchState(AnimationState::Dead);
    rt.Step();
    // Compares only the first four letters, since either death clip may have been picked.
    EXPECT_EQ(animator->CurrentStateName().substr(0, 4), "Dead");

    driver->Jump();
    rt.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Jump");
    driver->Landing(LandingType::Normal);
    rt.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Land");
    // No call asks for locomotion here; the landing clip has to run out and lead back to it by
    // itself.
    RunFor(0.5);
    EXPECT_EQ(animator->CurrentStateName(), "Locomotion");
}

// Covers a list too short for the action, a zero length and a length that is not a number. Each
// must still end in exactly one finish, or the driver would stay busy and drop later actions.
TEST_F(CharacterAnimatorTest, ShortOrBadActionTimesNeitherCrashNorStall) {
    driver->actionTime = {0.6f};  // a template list that stops at Attack
    int finishes = 0;
    driver->Action(ActionType::Item, nullptr, nullptr, [&] { ++finishes; });
    const float took = TimeUntil([&] { return finishes > 0; });
    // With no entry of its own in the list, the item action falls back to 1 s rather than
    // borrowing the 0.6 s that is there.
    EXPECT_NEAR(took, 1.0f, 1.5f / 64) << "the shipped length of an item use";

    // Not-a-number makes every ordered comparison false, so a wait that tests elapsed time against
    // it could run for ever. Both lengths must finish within 0.25 s.
    driver->actionTime = {0.0f, std::numeric_limits<float>::quiet_NaN()};
    driver->Action(ActionType::Attack, nullptr, nullptr, [&] { ++finishes; });
    RunFor(0.25);
    driver->Action(ActionType::Click, nullptr, nullptr, [&] { ++finishes; });
    RunFor(0.25);
    // One finish from the item use, one from the attack and one from the click.
    EXPECT_EQ(finishes, 3);
    EXPECT_FALSE(driver->IsDoingAction());
}

TEST_F(CharacterAnimatorTest, TheHitRunsOnceAndOnlyWhileItsActionRuns) {
    int hits = 0;
    int finishes = 0;
    auto hit = [&] { ++hits; };
    auto finish = [&] { ++finishes; };
    // The hub is called directly so that events can arrive at moments the clip itself would not
    // produce.
    auto* events = driver->GetComponent<ZOVExtension::AnimationEventTrigger>();
    ASSERT_NE(events, nullptr);

    // An action that ended before its clip's hit moment (0.3 s): a late event hits no one.
    driver->actionTime = {0.2f, 1.0f, 0.8f, 1.0f};
    driver->Action(ActionType::Attack, nullptr, hit, finish);
    // Long enough to pass both the 0.2 s end of the action and the 0.3 s at which the clip would
    // have hit.
    RunFor(0.6);
    EXPECT_EQ(finishes, 1);
    events->PatchEvent("Action");
    EXPECT_EQ(hits, 0);

    // Events repeated during one action hit once; a stray one afterwards not at all.
    driver->actionTime = {0.6f, 1.0f, 0.8f, 1.0f};
    driver->Action(ActionType::Attack, nullptr, hit, finish);
    // Sent before any frame has run, so these reach the action ahead of the clip's own event. The
    // first uses up the hit and the second finds nothing left to call.
    events->PatchEvent("Action");
    events->PatchEvent("Action");
    RunFor(0.8);
    EXPECT_EQ(hits, 1) << "the clip's own event came too, and found the hit spent";
    events->PatchEvent("Action");
    EXPECT_EQ(hits, 1);
    // One finish for each of the two attacks; the extra events add none.
    EXPECT_EQ(finishes, 2);
}

}  // namespace
}  // namespace characters::testing
