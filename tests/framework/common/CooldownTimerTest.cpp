#include <vector>

#include "framework/common/CooldownTimer.h"
#include "framework/common/DelayCaller.h"
#include "framework/common/FixedCooldownTimer.h"
#include "framework/common/RandomCooldownTimer.h"
#include "framework/common/RandomDelayCaller.h"
#include "platform/core/Time.h"
#include "tests/framework/FrameworkFixture.h"

namespace ZOVExtension::testing {
namespace {

using platform::Time;

// Quarter-second frames: every frame time is exact in binary, so "equal to the mark" really happens.
class TimerTest : public FrameworkTest {
  protected:
    TimerTest() : FrameworkTest(0.25) {}

    // Polls the timer once per frame for the given frames; returns the game times it fired at.
    template <class Timer>
    std::vector<float> Poll(Timer& timer, int frames) {
        std::vector<float> fired;
        for (int i = 0; i < frames; ++i) {
            rt.Step();
            if (timer.Call()) fired.push_back(Time::time());
        }
        return fired;
    }
};

// Both fixed-delay kinds keep the same firing rule.
template <class Timer>
class FixedDelayTest : public TimerTest {};
using FixedDelayKinds = ::testing::Types<FixedCooldownTimer, DelayCaller>;
TYPED_TEST_SUITE(FixedDelayTest, FixedDelayKinds);

TYPED_TEST(FixedDelayTest, FiresOnlyStrictlyPastItsMark) {
    TypeParam timer(1.0f);
    EXPECT_FALSE(timer.Call());  // time 0 is not past the new timer's mark of 0
    // 0.25 fires (mark 1.25); 1.25 equals the mark and does not; 1.5 does (mark 2.5); 2.5 not; 2.75 does.
    EXPECT_EQ(this->Poll(timer, 11), (std::vector<float>{0.25f, 1.5f, 2.75f}));
}

TYPED_TEST(FixedDelayTest, LatePollFiresOnceWithoutCatchingUp) {
    TypeParam timer(1.0f);
    this->rt.Step();
    ASSERT_TRUE(timer.Call());  // mark 1.25
    this->rt.Run(20);           // to 5.25: four periods missed
    EXPECT_TRUE(timer.Call());  // once, mark 6.25
    EXPECT_FALSE(timer.Call());
    EXPECT_EQ(this->Poll(timer, 5), (std::vector<float>{6.5f}));
}

TYPED_TEST(FixedDelayTest, NeverFiresWhileTimeScaleIsZero) {
    TypeParam timer(1.0f);
    this->rt.Step();
    ASSERT_TRUE(timer.Call());  // mark 1.25
    Time::SetTimeScale(0.0f);
    EXPECT_TRUE(this->Poll(timer, 40).empty());
    Time::SetTimeScale(1.0f);
    // Game time resumes from 0.25; the first frame past 1.25 is 1.5.
    EXPECT_EQ(this->Poll(timer, 6), (std::vector<float>{1.5f}));
}

TEST_F(TimerTest, RandomTimerGapsLieWithinItsBounds) {
    RandomCooldownTimer timer(10.0f, 15.0f);
    const std::vector<float> fired = Poll(timer, 4 * 600);
    ASSERT_GT(fired.size(), 30u);
    bool sawShort = false, sawLong = false;
    for (size_t i = 1; i < fired.size(); ++i) {
        const float gap = fired[i] - fired[i - 1];
        // The delay is drawn in [10, 15]; the firing comes on the first frame past it.
        EXPECT_GT(gap, 10.0f);
        EXPECT_LE(gap, 15.25f);
        sawShort |= gap < 12.0f;
        sawLong |= gap > 13.5f;
    }
    EXPECT_TRUE(sawShort && sawLong) << "the delays are drawn anew, not fixed";
}

TEST_F(TimerTest, RandomKindsWithEqualBoundsHaveAFixedInterval) {
    RandomCooldownTimer timer(Pair<float>{1.0f, 1.0f});
    RandomDelayCaller caller(1.0f, 1.0f);
    const std::vector<float> expected{0.25f, 1.5f, 2.75f, 4.0f};
    std::vector<float> timerFired, callerFired;
    for (int i = 0; i < 16; ++i) {
        rt.Step();
        if (timer.Call()) timerFired.push_back(Time::time());
        if (caller.Call()) callerFired.push_back(Time::time());
    }
    EXPECT_EQ(timerFired, expected);
    EXPECT_EQ(callerFired, expected);
}

TEST_F(TimerTest, BaseTimerKeepsFiringOnceItsMarkHasPassedAndReportsNegativeTimeLeft) {
    CooldownTimer timer;
    timer.SetNextTime(0.5f);
    EXPECT_TRUE(Poll(timer, 2).empty());  // 0.25, 0.5
    EXPECT_EQ(Poll(timer, 3), (std::vector<float>{0.75f, 1.0f, 1.25f}));
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), -0.75f);
    EXPECT_TRUE(timer.CanCall());
}

TEST_F(TimerTest, ChangingTheDelayKeepsTheCurrentMark) {
    FixedCooldownTimer timer(1.0f);
    rt.Step();
    ASSERT_TRUE(timer.Call());  // mark 1.25
    timer.SetDelayTime(0.25f);
    EXPECT_FLOAT_EQ(timer.GetTimeLeft(), 1.0f);
    EXPECT_EQ(Poll(timer, 7), (std::vector<float>{1.5f, 2.0f}));
}

}  // namespace
}  // namespace ZOVExtension::testing
