/*
 * Drives the ad manager on a manual clock and checks when an interstitial may be shown, that each
 * caller hears back once, and how failed loads and displays are handled. A test starts the ads,
 * fires notifications through `ads` as the ad service would, and advances frames through `rt`; the
 * manager's reactions are read back as counts of Load and Show calls. Callbacks arrive in a later
 * frame, so the order of firing, stepping and checking is itself part of what is tested.
 */
#include <gtest/gtest.h>

#include <optional>

#include "tests/publisher/AdsFixture.h"

namespace API::testing {
namespace {

struct GateCase {
    const char* name;
    double requestAfterShow;              // seconds from the last ShowFull (its close came 2 s later)
    std::optional<double> appOpenBefore;  // an app-open ad this long before the request
    std::optional<double> rewardBefore;   // a rewarded ad rewarded this long before the request
    bool shown;
};

class InterstitialTest : public AdsTest {};

TEST_F(InterstitialTest, GateAndCallbacks) {
    // The rows come in pairs one 0.1 s frame apart, which pins both sides of each limit: 60 s
    // after the last close (62 - 2), 20 s after an app-open ad and 60 s after a reward. An empty
    // optional leaves that ad out of the row.
    const GateCase cases[] = {
        {"61.9 s after the last show", 61.9, {}, {}, false},
        {"62 s after the last show", 62.0, {}, {}, true},
        {"app-open ad 19.9 s before", 100.0, 19.9, {}, false},
        {"app-open ad 20 s before", 100.0, 20.0, {}, true},
        {"rewarded reward 59.9 s before", 100.0, {}, 59.9, false},
        {"rewarded reward 60 s before", 100.0, {}, 60.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a fresh run: the Show count must be exactly 1 after the first show, so
        // counts from the row before have to be gone.
        NewRun();
        StartAds();
        ads->FireLoaded(AdFormat::Interstitial);
        ads->FireLoaded(AdFormat::Rewarded);
        RunSeconds(70);
        int first = 0;
        manager->ShowFull("first", [&] { ++first; });
        ASSERT_EQ(ads->Count("Show", AdFormat::Interstitial), 1);
        ads->FireDisplayed(AdFormat::Interstitial);
        rt->Run(19);
        ads->FireHidden(AdFormat::Interstitial);
        rt->Step();  // closed 2 s after the show
        EXPECT_EQ(first, 0);
        ads->FireLoaded(AdFormat::Interstitial);
        rt->Step();
        EXPECT_EQ(first, 1);  // once, the frame after the close

        // 2.1 s have gone by since the first show: 19 frames, the closing frame and the callback
        // frame. A row of 61.9 therefore has 59.8 s left.
        double left = c.requestAfterShow - 2.1;
        if (c.appOpenBefore) {
            // For 100.0 and 19.9 this runs 97.9 - 19.9 = 78 s, and the remaining 19.9 s follow the
            // reset.
            RunSeconds(left - *c.appOpenBefore);
            manager->ResetLastTimeShowAOA();
            left = *c.appOpenBefore;
        }
        if (c.rewardBefore) {
            // The extra 0.1 s is the frame stepped after the reward, so the reward's age counts
            // from the end of that frame: 37.9 + 0.1 + 59.9 gives the 97.9 s left.
            RunSeconds(left - *c.rewardBefore - 0.1);
            manager->ShowRewardedVideo("reward", [](bool) {});
            ads->FireRewardReceived();
            rt->Step();
            left = *c.rewardBefore;
        }
        RunSeconds(left);

        int calls = 0;
        manager->ShowFull("second", [&] { ++calls; });
        // The count includes the first show, so 2 means this request was shown too. A refused
        // request gets its callback in the next frame instead of after a close.
        EXPECT_EQ(ads->Count("Show", AdFormat::Interstitial), c.shown ? 2 : 1);
        rt->Step();
        EXPECT_EQ(calls, c.shown ? 0 : 1);
        if (c.shown) {
            EXPECT_EQ(ads->LastShownPlacement(AdFormat::Interstitial), "second");
            EXPECT_TRUE(manager->IsAdsLeaveApp());
            RunSeconds(5);
            EXPECT_EQ(calls, 0);  // waits for the close
            ads->FireHidden(AdFormat::Interstitial);
            rt->Run(2);
        }
        rt->Run(5);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(InterstitialTest, ReplacedCallerStillGetsItsCallbackOnce) {
    StartAds();
    ads->FireLoaded(AdFormat::Interstitial);
    RunSeconds(70);
    int a = 0, b = 0;
    manager->ShowFull("a", [&] { ++a; });
    manager->ShowFull("b", [&] { ++b; });  // refused: too soon after the show
    // The second request releases the first caller while its ad is still open; the hidden
    // notification fired later must not call it again.
    rt->Run(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    ads->FireHidden(AdFormat::Interstitial);
    rt->Run(3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(InterstitialTest, NotInitialisedOrNotReadyRunsTheCallbackNextFrameAndLoadsNothing) {
    StartAds(/*initialise=*/false);
    RunSeconds(70);
    int calls = 0;
    std::vector<std::string> requests;
    auto token =
        Ads::AdManager::OnCallShowAds.Subscribe([&](std::string type, std::string placement, bool ready) {
            requests.push_back(type + " " + placement + (ready ? " ready" : " not ready"));
        });
    manager->ShowFull("gate", [&] { ++calls; });
    EXPECT_TRUE(requests.empty());  // not initialised: no show request is announced
    ads->FireInitialized();
    rt->Step();
    EXPECT_EQ(calls, 1);
    // Taken after initialisation, which requests a load of its own, so that only a load caused by
    // the refused show would change it.
    const int loads = ads->Count("Load", AdFormat::Interstitial);
    manager->ShowFull("gate", [&] { ++calls; });
    rt->Step();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(requests, std::vector<std::string>{"interstitial gate not ready"});
    EXPECT_EQ(ads->Count("Load", AdFormat::Interstitial), loads);
}

TEST_F(InterstitialTest, LoadRetriesBackOffOnGameTimeAndResetOnLoad) {
    StartAds();
    ASSERT_EQ(ads->Count("Load", AdFormat::Interstitial), 1);
    // The delay doubles with each failure in a row and stays at 64 s once it gets there.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (double delay : expected) {
        SCOPED_TRACE(delay);
        const int loads = ads->Count("Load", AdFormat::Interstitial);
        ads->FireLoadFailed(AdFormat::Interstitial);
        rt->Step();
        const float failedAt = platform::Time::time();
        ASSERT_TRUE(rt->RunUntil([&] { return ads->Count("Load", AdFormat::Interstitial) > loads; }, 2000));
        // The tolerance is one frame plus rounding, since a retry can only be seen at a frame
        // boundary.
        EXPECT_NEAR(platform::Time::time() - failedAt, delay, 0.11);
    }

    // Frozen game time holds the retry back.
    ads->FireLoaded(AdFormat::Interstitial);  // resets the back-off
    ads->FireLoadFailed(AdFormat::Interstitial);
    rt->Step();
    const int loads = ads->Count("Load", AdFormat::Interstitial);
    platform::Time::SetTimeScale(0.0f);
    rt->Run(300);
    EXPECT_EQ(ads->Count("Load", AdFormat::Interstitial), loads);
    platform::Time::SetTimeScale(1.0f);
    // Just over 2 s is enough only because the load above put the delay back to its first step;
    // without the reset it would still be 64 s.
    RunSeconds(2.1);
    EXPECT_EQ(ads->Count("Load", AdFormat::Interstitial), loads + 1);
}

TEST_F(InterstitialTest, DisplayFailureIsLoggedWithoutUnitIdsAndTheCallbackRuns) {
    StartAds();
    ads->FireLoaded(AdFormat::Interstitial);
    RunSeconds(70);
    int calls = 0;
    manager->ShowFull("p", [&] { ++calls; });
    platform::LogCapture log;
    ads->FireDisplayFailed(AdFormat::Interstitial,
                           {-1, "Fail", "cannot show unit-inter-1 with SDKKEY0123456789", ""});
    rt->Run(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains("cannot show *** with ***"));
    EXPECT_FALSE(log.Contains("unit-inter-1"));
    // Checking for the start of the key also catches one that was masked only in part.
    EXPECT_FALSE(log.Contains("SDKKEY"));
}

}  // namespace
}  // namespace API::testing
