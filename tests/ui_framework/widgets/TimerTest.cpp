/*
 * Checks a countdown label on two levels: the seconds-to-text conversion as a table, then a live
 * timer whose text is watched while frames run. The fixture puts the timer on the text's own
 * object, and the finish callback raises a flag. Each live test starts a countdown, lets frames
 * pass, then reads that text and flag. Waits are measured in unscaled time, so they hold with the
 * time scale at zero.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "tests/framework/FrameworkFixture.h"
#include "ui_framework/widgets/Timer.h"

namespace ZOVExtension::GUI::testing {
namespace {

TEST(TimerFormat, WholeSecondsByType) {
    struct Case {
        int second;
        TimerType type;
        const char* text;
    };
    // The largest unit never wraps: 90000 s is 25 hours, not a day and an hour, and 3600 s as
    // minutes is "60:00". The seconds type alone has no zero padding.
    const Case cases[] = {
        {3661, TimerType::hour, "01:01:01"}, {90000, TimerType::hour, "25:00:00"},
        {59, TimerType::hour, "00:00:59"},   {75, TimerType::minute, "01:15"},
        {3600, TimerType::minute, "60:00"},  {5, TimerType::minute, "00:05"},
        {90, TimerType::second, "90"},       {1, TimerType::second, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        EXPECT_EQ(Timer::GetCountDownFormat(c.second, c.type), c.text);
    }
}

class TimerTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    TimerTest() {
        text = platform::UIFactory::CreateText("Countdown", platform::UIFactory::CreateCanvas("HUD"));
        timer = text->gameObject()->AddComponent<Timer>();
        timer->type = TimerType::second;
        rt.Step();
    }
    // Runs frames until the text changes or finish ran; returns the real seconds that took.
    float UntilChange() {
        const std::string before = text->text();
        const float start = platform::Time::unscaledTime();
        // Gives up after 600 frames. A flag still true from an earlier countdown would end the
        // wait at once.
        rt.RunUntil([&] { return text->text() != before || finished; }, 600);
        return platform::Time::unscaledTime() - start;
    }
    void Start(int seconds) {
        timer->CountDown(seconds, [this] { finished = true; });
    }

    platform::Text* text = nullptr;
    Timer* timer = nullptr;
    bool finished = false;
};

TEST_F(TimerTest, CountsDownEverySecondOfRealTimeAndFinishesASecondAfterTheLastText) {
    // A paused game: the countdown runs on real time.
    platform::Time::SetTimeScale(0.0f);
    Start(3);
    EXPECT_EQ(timer->CountDownText(), text) << "the text on its own object";
    EXPECT_EQ(text->text(), "3");
    EXPECT_NEAR(UntilChange(), 1.0f, 0.02f);
    EXPECT_EQ(text->text(), "2");
    EXPECT_NEAR(UntilChange(), 1.0f, 0.02f);
    EXPECT_EQ(text->text(), "1");
    EXPECT_FALSE(finished);
    EXPECT_NEAR(UntilChange(), 1.0f, 0.02f);
    EXPECT_TRUE(finished);
    EXPECT_EQ(text->text(), "1") << "0 is never shown";
}

TEST_F(TimerTest, HoldsWhileStoppedAndResumesAfterContinue) {
    Start(3);
    rt.Run(30);
    timer->StopCountDown(false);
    rt.Run(300);
    EXPECT_EQ(text->text(), "3") << "the text freezes: the next second waits";
    timer->ContinueCountDown();
    rt.Run(2);
    EXPECT_EQ(text->text(), "2") << "one step after continuing";
    timer->AddSecond(1);
    // UntilChange notices only a different text, so 2 followed by 2 counts as one wait of two
    // seconds.
    EXPECT_NEAR(UntilChange(), 2.0f, 0.03f) << "the added second shows 2 once more before 1";
    EXPECT_EQ(text->text(), "1");
}

TEST_F(TimerTest, AHiddenTimerFinishesStoppingOrDestroyingEndsItWithoutFinish) {
    platform::Time::SetTimeScale(0.0f);
    Start(2);
    rt.Run(10);
    timer->gameObject()->SetActive(false);
    rt.Run(300);
    EXPECT_TRUE(finished) << "the countdown runs on the framework manager, not on the hidden object";
    EXPECT_EQ(text->text(), "1");
    timer->gameObject()->SetActive(true);

    // Start leaves the flag as it is, so the first countdown's finish would fail the checks below.
    finished = false;
    Start(2);
    rt.Run(10);
    // True drops the countdown, where false in the test above only held it.
    timer->StopCountDown(true);
    rt.Run(300);
    EXPECT_FALSE(finished);
    EXPECT_EQ(text->text(), "2");

    Start(2);
    rt.Run(10);
    platform::Destroy(text->gameObject());
    // The text and timer pointers are stale from here on; only the fixture's own flag may be read.
    rt.Run(300);
    EXPECT_FALSE(finished) << "a destroyed timer's countdown ends with it";
}

}  // namespace
}  // namespace ZOVExtension::GUI::testing
