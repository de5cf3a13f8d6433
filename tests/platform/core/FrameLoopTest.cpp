/*
 * Checks what one Runtime::Step does to the frame's systems, to its clocks and to a second Step
 * called from inside it. Tests that need special systems or deltas build their own Runtime on a
 * ManualClock; the others step the fixture's rt, whose clock starts at 1/60 s per frame. Time's
 * static functions act on the same runtime that rt's getters read, so a Runtime has to exist
 * before the time scale is set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {
namespace {

// Counts the hooks the frame loop calls on it.
class CountingSystem : public FrameSystem {
  public:
    int inputs = 0, fixedSteps = 0, updates = 0, endFrames = 0, draws = 0;
    void PollInput() override { ++inputs; }
    void FixedStep() override { ++fixedSteps; }
    void Update() override { ++updates; }
    void EndFrame() override { ++endFrames; }
    void Draw() override { ++draws; }
};

enum class Hook { Input, FixedStep, Update, EndFrame, Draw };

// Adds systems from inside one of its hooks, once, the way a trigger or focus handler that makes the run's
// first tween adds the tween manager while the loop walks its systems.
class SpawningSystem : public FrameSystem {
  public:
    explicit SpawningSystem(Hook hook) : hook_(hook) {}
    std::vector<CountingSystem*> spawned;
    void PollInput() override { Maybe(Hook::Input); }
    void FixedStep() override { Maybe(Hook::FixedStep); }
    void Update() override { Maybe(Hook::Update); }
    void EndFrame() override { Maybe(Hook::EndFrame); }
    void Draw() override { Maybe(Hook::Draw); }

  private:
    void Maybe(Hook hook) {
        // The check on spawned limits this to one batch of eight. A 0.05 s frame has room for two
        // fixed steps of 0.02 s, so without it the FixedStep case could add sixteen systems in one
        // frame.
        if (hook != hook_ || !spawned.empty()) return;
        for (int i = 0; i < 8; ++i)  // enough to move the list however much room it had
            spawned.push_back(&Runtime::Current().AddSystem(std::make_unique<CountingSystem>()));
    }
    Hook hook_;
};

TEST(FrameSystemTest, SystemsAddedWhileTheLoopWalksItsSystemsAreSafeAndRunNextFrame) {
    const Hook hooks[] = {Hook::Input, Hook::FixedStep, Hook::Update, Hook::EndFrame, Hook::Draw};
    for (Hook hook : hooks) {
        SCOPED_TRACE(int(hook));
        Runtime rt(std::make_unique<ManualClock>(0.05));  // a fixed step every frame
        auto& spawner = rt.AddSystem(std::make_unique<SpawningSystem>(hook));
        auto& bystander = rt.AddSystem(std::make_unique<CountingSystem>());  // walked after the spawner
        rt.Step();
        ASSERT_EQ(spawner.spawned.size(), 8u);
        // Exactly one draw shows that the walk neither skipped nor repeated the system after the
        // spawner, although the list grew during the walk.
        EXPECT_EQ(bystander.draws, 1);
        rt.Step();
        for (CountingSystem* s : spawner.spawned) {
            // Lower bounds, because a system added early in the first frame may already get that
            // frame's later hooks: one added in PollInput could have been drawn twice by now.
            EXPECT_GE(s->inputs, 1);
            EXPECT_GE(s->fixedSteps, 1);
            EXPECT_GE(s->updates, 1);
            EXPECT_GE(s->endFrames, 1);
            EXPECT_GE(s->draws, 1);
        }
    }
}

TEST_F(RuntimeTest, FirstFrameTimeIsAboveZeroEvenWithAZeroFirstDelta) {
    static_cast<ManualClock&>(rt.clock()).SetFrameDelta(0.0);
    rt.Step();
    EXPECT_GT(Time::time(), 0.0f);
    EXPECT_GT(Time::unscaledTime(), 0.0f);
    EXPECT_GT(Time::deltaTime(), 0.0f);
    const float first = Time::time();
    rt.Step();  // later zero deltas stay zero
    EXPECT_EQ(Time::time(), first);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
}

TEST(RuntimeClockTest, TimeScaleZeroKeepsTheFirstFrameAtTimeZero) {
    Runtime rt(std::make_unique<ManualClock>(0.0));
    Time::SetTimeScale(0.0f);
    rt.Step();
    EXPECT_EQ(Time::time(), 0.0f);
    EXPECT_GT(Time::unscaledTime(), 0.0f);  // real time still starts above 0
}

TEST_F(RuntimeTest, TimeScaleIsSetThroughTimeAndReadBackFromTheRuntime) {
    Time::SetTimeScale(-3.0f);  // clamped
    EXPECT_EQ(rt.timeScale(), 0.0);
    Time::SetTimeScale(2.0f);
    rt.Step();
    EXPECT_DOUBLE_EQ(rt.deltaTime(), 2.0 / 60.0);
    EXPECT_DOUBLE_EQ(rt.unscaledDeltaTime(), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(rt.time(), 2.0 / 60.0);
    EXPECT_EQ(rt.frameCount(), 1);
    EXPECT_DOUBLE_EQ(rt.fixedDeltaTime(), 0.02);
}

class StepsTheRuntime : public Component {
  public:
    int updates = 0;
    void Update() override {
        ++updates;
        // Only the first Update nests a Step, so the second outer frame runs normally and shows
        // that the refusal left the runtime usable.
        if (updates == 1) Runtime::Current().Step();
    }
};

TEST_F(RuntimeTest, StepFromInsideAFrameIsRefused) {
    // Has to be in place before the step, since it swaps out the handler that would stop a debug
    // build at the refused call.
    RecordedUsageErrors errors;
    LogCapture log;
    auto* c = GameObject::Create("S")->AddComponent<StepsTheRuntime>();
    rt.Step();
    EXPECT_EQ(rt.frameCount(), 1);  // no frame inside the frame
    EXPECT_EQ(c->updates, 1);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("Runtime::Step"), std::string::npos);
    EXPECT_TRUE(log.Contains("Runtime::Step"));
    rt.Step();
    EXPECT_EQ(rt.frameCount(), 2);
    EXPECT_EQ(c->updates, 2);
}

TEST_F(RuntimeTest, StepFromInsideAFrameStopsDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "release builds log the refusal and go on";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The object is created inside the statement, so it exists only in the child process. No
    // RecordedUsageErrors is set up here, which leaves the stopping handler in charge.
    EXPECT_DEATH(
        {
            GameObject::Create("S")->AddComponent<StepsTheRuntime>();
            rt.Step();
        },
        "Runtime::Step");
#endif
}

}  // namespace
}  // namespace platform::testing
