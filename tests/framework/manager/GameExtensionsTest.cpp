/*
 * Checks the launch-day count, the start hook, the rating count, the store link and vibration with
 * the platform's outputs redirected into the test. Launch sets the clock value and then runs the
 * first-session check, which compares it with the login stored by the launch before. PlayerDatas
 * carries that state between calls, so the steps inside one test build on each other and their
 * order matters. The platform hooks and the day flag are static, which is why the fixture resets
 * them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/common/PlayerDatas.h"
#include "framework/common/Vibrator.h"
#include "framework/manager/GameExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/system/Application.h"
#include "platform/system/Display.h"
#include "platform/system/Haptics.h"
#include "platform/system/LocalClock.h"
#include "tests/framework/FrameworkFixture.h"

namespace ZOVExtension::testing {
namespace {

// The device's local clock is a value the test sets; opened addresses are recorded, never opened.
class GameExtensionsTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        platform::LocalClock::SetSource([this] { return now; });
        platform::Application::SetOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        GameExtensions::IsFirstSessionInDay = false;
    }
    // The hooks refer to this fixture, and the haptics listener to a local of its test, so they
    // are taken out before the base class tears down.
    void TearDown() override {
        platform::LocalClock::SetSource(nullptr);
        platform::Application::SetOpener(nullptr);
        platform::Haptics::SetListener(nullptr);
        platform::Display::SetFallbackRefreshRate(0);
        platform::Display::SetSleepTimeout(platform::SleepTimeout::SystemSetting);
        GameExtensions::IsFirstSessionInDay = false;
        FrameworkTest::TearDown();
    }
    bool Launch(platform::LocalDateTime at) {
        // The clock must be set before the check, which reads it to decide the flag and to store
        // the login time.
        now = at;
        GameExtensions::CheckFirstSession();
        return GameExtensions::IsFirstSessionInDay;
    }

    platform::LocalDateTime now{2024, 5, 10, 9, 30, 0};
    std::vector<std::string> opened;
};

TEST_F(GameExtensionsTest, FirstSessionOfTheCalendarDay) {
    // A fresh store counts as day one.
    EXPECT_TRUE(Launch({2024, 2, 28, 8, 0, 0}));
    EXPECT_EQ(PlayerDatas::DayLogin(), 1);
    EXPECT_EQ(PlayerDatas::LastTimeLogin(), DateTime(2024, 2, 28, 8, 0, 0));

    struct Step {
        platform::LocalDateTime at;
        bool first;
        int dayLogin;
    };
    // Each row is judged against the row before it, not against the latest date ever seen. Only
    // calendar dates count: 23:59 on 29 February and 00:05 on 1 March are six minutes apart, yet
    // both are first sessions. In the last row the month and day alone would be earlier than 28
    // February.
    const Step steps[] = {
        {{2024, 2, 28, 21, 15, 0}, false, 1},  // later the same day
        {{2024, 2, 29, 23, 59, 0}, true, 2},   // leap day
        {{2024, 3, 1, 0, 5, 0}, true, 3},      // just after midnight
        {{2024, 2, 27, 12, 0, 0}, false, 3},   // clock moved back
        {{2024, 2, 28, 12, 0, 0}, true, 4},    // a later date than the moved-back login
        {{2025, 1, 1, 0, 0, 0}, true, 5},      // year wins over month and day
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(::testing::Message()
                     << s.at.year << "-" << s.at.month << "-" << s.at.day << " " << s.at.hour);
        EXPECT_EQ(Launch(s.at), s.first);
        EXPECT_EQ(PlayerDatas::DayLogin(), s.dayLogin);
        // Stored on every launch, also when the clock went back.
        EXPECT_EQ(PlayerDatas::LastTimeLogin(),
                  DateTime(s.at.year, s.at.month, s.at.day, s.at.hour, s.at.minute, s.at.second));
    }
}

TEST_F(GameExtensionsTest, StartHookSetsFrameRateScreenSleepAndTheDayFlag) {
    platform::LogCapture log;
    platform::Display::SetFallbackRefreshRate(90);
    GameExtensions::OnGameStart();
    EXPECT_TRUE(log.Contains("ZOVExtension init game"));
    EXPECT_TRUE(log.Contains("#00FF00"));
    // The target follows the refresh rate set above, so a fixed frame rate in the hook would fail
    // here.
    EXPECT_EQ(platform::Time::targetFrameRate(), 90);
    EXPECT_EQ(platform::Display::sleepTimeout(), platform::SleepTimeout::NeverSleep);
    // The start hook runs the first-session check itself; on a fresh store that gives day one.
    EXPECT_TRUE(GameExtensions::IsFirstSessionInDay);
    EXPECT_EQ(PlayerDatas::DayLogin(), 1);
}

TEST_F(GameExtensionsTest, RateChanceWithoutAPopupFinishesAtOnceOnEveryCount) {
    // No rating popup can be opened here; the flow that asked must still go on each time.
    for (int call = 1; call <= 6; ++call) {
        int finished = 0;
        GameExtensions::CheckRateApp([&] { ++finished; });
        EXPECT_EQ(PlayerDatas::RateCount(), call);
        // CanRate answers for the count this call has just raised: true at 1 and 5, false at 2, 3,
        // 4 and 6. The callback has to run in both cases, or the flow waiting on it would stop.
        EXPECT_EQ(GameExtensions::CanRate(), call == 1 || call == 5);
        EXPECT_EQ(finished, 1) << "call " << call;
    }
    GameExtensions::CheckRateApp(nullptr);  // no callback given is fine
    EXPECT_EQ(PlayerDatas::RateCount(), 7);
}

TEST_F(GameExtensionsTest, StorePageStoresRatedAndOpensTheDetailsAddress) {
    platform::Application::SetIdentifier("com.zov.game");
    GameExtensions::OpenGoogleStore();
    // Opening the page is enough to set the rated flag; no answer from the store is involved.
    EXPECT_TRUE(PlayerDatas::IsRatedApp());
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.zov.game"}));
}

TEST_F(GameExtensionsTest, SmallHelpers) {
    platform::Application::SetProductName("My Test App 3D");
    EXPECT_EQ(GameExtensions::ProductNameSimplified(), "my_test_app_3d");
    // The product name is static and outlives the test, so it is replaced before the test ends.
    platform::Application::SetProductName("ZOV Game");
    // Adds the squared length of each step between neighbouring points: 3² + 4² = 25, then 1² = 1,
    // together 26. It is not the square of the whole path, which would be (5 + 1)² = 36. One point
    // has no step and gives 0.
    EXPECT_FLOAT_EQ(GameExtensions::GetTotalSquareMagnitude({{0, 0}, {3, 4}, {3, 5}}), 26.0f);
    EXPECT_FLOAT_EQ(GameExtensions::GetTotalSquareMagnitude({{1, 1}}), 0.0f);
}

TEST_F(GameExtensionsTest, VibrationFollowsTheStoredSetting) {
    std::vector<platform::HapticImpact> pulses;
    platform::Haptics::SetListener([&](platform::HapticImpact i) { pulses.push_back(i); });
    Vibrator::SoftVibrate();
    Vibrator::MediumVibrate();
    PlayerDatas::SetCanVibrate(false);
    Vibrator::SoftVibrate();
    Vibrator::MediumVibrate();
    Vibrator::Vibrate(platform::HapticImpact::Soft, nullptr);  // no setting check
    // The first two pulses come from the helpers while the setting is on and the last from the
    // direct call. The two helper calls made after switching it off leave no entry.
    EXPECT_EQ(pulses, (std::vector<platform::HapticImpact>{platform::HapticImpact::Soft,
                                                           platform::HapticImpact::Medium,
                                                           platform::HapticImpact::Soft}));
}

}  // namespace
}  // namespace ZOVExtension::testing
