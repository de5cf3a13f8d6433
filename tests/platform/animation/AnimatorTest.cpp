#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// Notes every clip event with the game time it arrived at.
class EventProbe : public Component, public AnimationEventReceiver {
  public:
    std::vector<std::pair<std::string, float>> seen;
    // Stamped with unscaled time, which keeps running while the time scale is zero. The name is
    // copied, so the record does not depend on the view's storage.
    void OnAnimationEvent(std::string_view name) override {
        seen.emplace_back(std::string(name), Time::unscaledTime());
    }
};

AnimatorStateDef State(std::string name, float length, bool loop,
                       std::vector<AnimationEventDef> events = {}) {
    AnimatorStateDef s;
    s.name = std::move(name);
    s.length = length;
    s.loop = loop;
    s.events = std::move(events);
    return s;
}

// exitTime is a fraction of the clip's length: 1.0 on a 0.5 s clip means 0.5 s. It matters only
// when exit is set.
AnimatorTransitionDef Transition(std::string from, std::string to,
                                 std::vector<AnimatorConditionDef> conditions, bool exit = false,
                                 float exitTime = 1.0f) {
    AnimatorTransitionDef t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    t.hasExitTime = exit;
    t.exitTime = exitTime;
    return t;
}

// Idle (looping, an event at 0.25 of 0.5 s), Hit (0.5 s once, event at 0.2, back to Idle at its end), Run
// while "Speed" > 0.5 and "Mode" equals 2.
std::shared_ptr<AnimatorController> MakeController() {
    // Each call builds a new controller, so a test can change its states without affecting
    // another.
    auto c = std::make_shared<AnimatorController>();
    c->defaultState = "Idle";
    c->parameters = {{"Hit", "trigger"}, {"Speed", "float"}, {"Mode", "int", 0, 2}, {"Grounded", "bool"}};
    c->states = {State("Idle", 0.5f, true, {{0.25f, "Step"}}), State("Hit", 0.5f, false, {{0.2f, "Action"}}),
                 State("Run", 1.0f, true)};
    // Hit leaves by exit time alone, as its transition has no conditions. Run has no way out, so a
    // test that enters it stays there.
    c->transitions = {Transition("", "Hit", {{"Hit", "if"}}), Transition("Hit", "Idle", {}, true, 1.0f),
                      Transition("Idle", "Run", {{"Speed", "greater", 0.5f}, {"Mode", "equals", 2.0f}})};
    return c;
}

// 1/64 s frames keep the clocks exact.
class AnimatorTest : public ::testing::Test {
  protected:
    // The runtime is a member and thus exists before this body creates any objects.
    void SetUp() override {
        GameObject* go = GameObject::Create("Model");
        probe = go->AddComponent<EventProbe>();
        animator = go->AddComponent<Animator>();
        animator->controller = MakeController();
        animator->Rebind();
    }
    // A power of two has an exact binary form, so adding it up frame after frame gives no rounding
    // error; 0.02 would drift.
    static constexpr double kFrame = 1.0 / 64.0;
    Runtime rt{std::make_unique<ManualClock>(kFrame)};
    // Both pointers refer to components of the scene object and are not deleted by the fixture.
    EventProbe* probe = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerStartsTheClipAndItsEventFiresOnceAtTheAuthoredTime) {
    rt.Run(2);
    animator->SetTrigger("Hit");
    EXPECT_TRUE(animator->IsTriggerSet("Hit"));
    // Drops the events of the idle frames, so only what follows the trigger is counted.
    probe->seen.clear();
    const float start = Time::unscaledTime();
    rt.Step();  // takes the transition and plays the first frame of the clip
    EXPECT_TRUE(animator->IsInState("Hit"));
    EXPECT_FALSE(animator->IsTriggerSet("Hit")) << "the transition took the trigger";
    // 40 frames are 0.625 s, enough to finish the 0.5 s clip and return to Idle.
    rt.Run(40);
    std::vector<float> hits;
    for (const auto& [name, at] : probe->seen)
        if (name == "Action") hits.push_back(at - start);
    // Twelve frames reach only 0.1875 s of clip; the thirteenth ends at 13/64 = 0.203125 and is
    // the first to pass 0.2.
    ASSERT_EQ(hits.size(), 1u);
    // 0.2 s of clip is passed on the frame that ends 13 frames after the start frame began.
    EXPECT_NEAR(hits[0], 0.203125f, 1e-5f);
    EXPECT_TRUE(animator->IsInState("Idle")) << "the exit time brought it back";
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventOncePerPassEvenInLongFrames) {
    rt.Run(64);  // 1 s of a 0.5 s loop
    int steps = 0;
    for (const auto& e : probe->seen) steps += e.first == "Step";
    // The event at 0.25 s is passed at 0.25 and again at 0.75.
    EXPECT_EQ(steps, 2);

    // At playback speed 64 one frame spans two whole passes.
    probe->seen.clear();
    // One frame now covers 64 × 1/64 = 1 s of clip. Both passes must report their event; checking
    // only the final position would miss one.
    animator->speed = 64.0f;
    rt.Step();
    steps = 0;
    for (const auto& e : probe->seen) steps += e.first == "Step";
    EXPECT_EQ(steps, 2);
}

TEST_F(AnimatorTest, GameTimeFreezesAtTimeScaleZeroRealTimeDoesNot) {
    rt.Step();
    Time::SetTimeScale(0.0f);
    animator->SetTrigger("Hit");
    rt.Run(30);
    // The clip's clock must still read zero after 30 frames, since scaled time did not advance.
    EXPECT_EQ(animator->CurrentStateTime(), 0.0f);
    for (const auto& e : probe->seen) EXPECT_NE(e.first, "Action");

    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    // 30 frames are about 0.47 s of real time: past the event at 0.2 and short of the clip's end
    // at 0.5, so exactly one is due.
    rt.Run(30);
    int actions = 0;
    for (const auto& e : probe->seen) actions += e.first == "Action";
    EXPECT_EQ(actions, 1);
    // The scale is set through a static call, so it is put back before the test ends.
    Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, ConditionsOnFloatsAndIntsAndTheSpeedParameter) {
    animator->SetFloat("Speed", 0.4f);
    rt.Step();
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetFloat("Speed", 0.6f);
    animator->SetInteger("Mode", 1);
    rt.Step();
    EXPECT_TRUE(animator->IsInState("Idle")) << "both conditions must hold";
    animator->SetInteger("Mode", 2);
    rt.Step();
    EXPECT_TRUE(animator->IsInState("Run"));

    // Undeclared names and wrong kinds are ignored.
    animator->SetFloat("Nope", 3.0f);
    // Speed is a float parameter, so this integer write must leave its 0.6 alone.
    animator->SetInteger("Speed", 7);
    EXPECT_EQ(animator->GetFloat("Nope"), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.6f);
    EXPECT_FALSE(animator->HasParameter("Nope"));
}

// A transition that said no is asked again when a parameter or the state changes, whichever comes first;
// one waiting on an exit time is asked every frame.
TEST_F(AnimatorTest, RefusedTransitionsAreAskedAgainOnArrivalInTheirState) {
    animator->SetFloat("Speed", 0.6f);
    animator->SetInteger("Mode", 1);
    rt.Run(3);
    EXPECT_TRUE(animator->IsInState("Idle")) << "Mode must be 2";
    animator->SetTrigger("Hit");
    rt.Step();
    ASSERT_TRUE(animator->IsInState("Hit"));
    animator->SetInteger("Mode", 2);  // asked in Hit, where the way to Run does not start
    rt.Run(31);
    EXPECT_TRUE(animator->IsInState("Hit")) << "half a second of clip is not over yet";
    rt.Run(2);  // the exit time back to Idle, then Idle's own way to Run on the next frame
    EXPECT_TRUE(animator->IsInState("Run"));
    animator->SetTrigger("Hit");  // from any state
    rt.Step();
    EXPECT_TRUE(animator->IsInState("Hit"));
}

TEST_F(AnimatorTest, StateSpeedParameterMultipliesThePlayback) {
    auto c = MakeController();
    // State 0 is Idle, the default state, so the parameter scales what plays from the start.
    c->states[0].speedParameter = "Speed";
    animator->controller = c;
    rt.Step();  // rebinds: Speed back to 0, the clip holds
    EXPECT_EQ(animator->CurrentStateTime(), 0.0f);
    // 0.5 does not meet the "greater than 0.5" condition, so Idle keeps playing and its clock can
    // be measured.
    animator->SetFloat("Speed", 0.5f);
    rt.Run(4);
    EXPECT_FLOAT_EQ(animator->CurrentStateTime(), 4 * 0.5f / 64.0f);
}

TEST_F(AnimatorTest, BadContentIsReportedAndLeftOut) {
    // The capture must exist before Rebind, which is where the messages are written.
    LogCapture log;
    auto c = MakeController();
    // Three separate mistakes: an unknown target state, an unknown comparison and an unknown
    // motion.
    c->transitions.push_back(Transition("", "Missing", {{"Hit", "if"}}));
    c->transitions.push_back(Transition("", "Run", {{"Hit", "sometimes"}}));
    c->states[2].motion = "wiggle";
    animator->controller = c;
    animator->Rebind();
    EXPECT_TRUE(log.Contains("'Missing'"));
    EXPECT_TRUE(log.Contains("bad condition"));
    EXPECT_TRUE(log.Contains("'wiggle'"));
    // The valid part of the controller still works, and the default state is entered.
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTest, ProceduralMotionPosesThePoseTargetAroundItsRest) {
    GameObject* body = GameObject::Create("Body");
    body->transform()->SetParent(animator->transform(), false);
    // Set before the first step, so that 0.5 is the rest height the motions work around.
    body->transform()->SetLocalPosition(Vector3(0, 0.5f, 0));
    auto c = MakeController();
    c->states[1].motion = "spin";
    c->states[0].motion = "land";
    animator->controller = c;
    animator->poseTarget = body->transform();
    rt.Step();
    EXPECT_LT(body->transform()->localScale().y, 0.7f) << "a landing squashes";
    animator->SetTrigger("Hit");
    // Half of a full turn is 180 degrees. One frame turns 11.25 degrees, so the tolerance of 12
    // allows for being one frame off.
    rt.Run(16);  // a quarter second into a half-second spin
    EXPECT_NEAR(body->transform()->localEulerAngles().y, 180.0f, 12.0f);
    // A spin must leave the resting position as it was.
    EXPECT_FLOAT_EQ(body->transform()->localPosition().y, 0.5f);
}

}  // namespace
}  // namespace platform
