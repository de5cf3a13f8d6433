/*
 * Checks how the ad manager settles a rewarded-ad request: one true or false per caller, whatever
 * the order in which the reward and close notifications arrive. It also covers load retries, the
 * stored click limit, the count of rewarded shows and the effect on the interstitial interval.
 * Notifications are fired on the ads service, then frames are stepped, because the outcome of a
 * shown ad is delivered in a later frame than the notification that decided it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/publisher/AdsFixture.h"

namespace API::testing {
namespace {

using Frame = std::function<void(platform::ScriptedAdsService&)>;

// A row lists what the service reports frame by frame and the full sequence of results the caller
// must see. Comparing the whole sequence catches a missing, wrong or repeated callback alike.
struct OutcomeCase {
    const char* name;
    bool ready;
    std::vector<Frame> frames;  // notifications fired before each frame
    std::vector<bool> results;
    bool atOnce;  // the callback ran inside ShowRewardedVideo
};

class RewardedTest : public AdsTest {};

TEST_F(RewardedTest, Outcomes) {
    const Frame reward = [](auto& a) { a.FireRewardReceived(); };
    const Frame hidden = [](auto& a) { a.FireHidden(platform::AdFormat::Rewarded); };
    const Frame failed = [](auto& a) { a.FireDisplayFailed(platform::AdFormat::Rewarded); };
    const Frame rewardAndHidden = [](auto& a) {
        a.FireRewardReceived();
        a.FireHidden(platform::AdFormat::Rewarded);
    };
    // The close comes first here and the result is still true: the manager has to wait past the
    // closing frame before it settles on false, or a reward reported in that same frame would be
    // lost.
    const Frame hiddenAndReward = [](auto& a) {
        a.FireHidden(platform::AdFormat::Rewarded);
        a.FireRewardReceived();
    };
    const OutcomeCase cases[] = {
        {"reward then hidden", true, {reward, hidden}, {true}, false},
        {"hidden alone", true, {hidden}, {false}, false},
        {"not ready", false, {}, {false}, true},
        {"display failed", true, {failed}, {false}, false},
        {"reward and hidden in one frame", true, {rewardAndHidden}, {true}, false},
        {"hidden and reward in one frame", true, {hiddenAndReward}, {true}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        StartAds();
        if (c.ready) ads->FireLoaded(AdFormat::Rewarded);
        rt->Step();
        // Read after the step, so the load expected from a refused request can be told apart from
        // those made at start-up.
        const int loads = ads->Count("Load", AdFormat::Rewarded);
        std::vector<bool> results;
        manager->ShowRewardedVideo("skip_wait", [&](bool ok) { results.push_back(ok); });
        // With no ad ready the answer is false before ShowRewardedVideo returns, and the refusal
        // asks for one new load. With an ad ready nothing may be delivered yet.
        EXPECT_EQ(results.empty(), !c.atOnce);
        EXPECT_EQ(ads->Count("Show", AdFormat::Rewarded), c.ready ? 1 : 0);
        if (!c.ready) {
            EXPECT_EQ(ads->Count("Load", AdFormat::Rewarded), loads + 1);
        }
        for (size_t i = 0; i < c.frames.size(); ++i) {
            c.frames[i](*ads);
            rt->Step();
            // Never inside the frame of the first deciding notification; one frame later at the earliest.
            if (i == 0 && !c.atOnce) {
                EXPECT_TRUE(results.empty());
            }
        }
        // Spare frames give a late or second callback time to appear before the results are
        // compared.
        rt->Run(5);
        EXPECT_EQ(results, c.results);
    }
}

TEST_F(RewardedTest, ReplacedRequestGetsFalseAndTheNewOneItsOwnOutcome) {
    StartAds();
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    std::vector<std::string> results;
    manager->ShowRewardedVideo("a",
                               [&](bool ok) { results.push_back(std::string("a ") + (ok ? "1" : "0")); });
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    // Asking again while the first ad has reported neither reward nor close ends the first request
    // with false. The reward and close that follow count for the second request alone, and the
    // first caller is answered first.
    manager->ShowRewardedVideo("b",
                               [&](bool ok) { results.push_back(std::string("b ") + (ok ? "1" : "0")); });
    ads->FireRewardReceived();
    ads->FireHidden(AdFormat::Rewarded);
    rt->Run(5);
    EXPECT_EQ(results, (std::vector<std::string>{"a 0", "b 1"}));
}

TEST_F(RewardedTest, LoadFailuresRetryThreeTimesAtOnceAndALoadResets) {
    StartAds();
    ASSERT_EQ(ads->Count("Load", AdFormat::Rewarded), 1);
    // Four failures but only three retries: the count goes 1, 2, 3, 4 and stays at 4 after the
    // fourth failure. Each retry needs no more than the one frame stepped here, unlike the growing
    // delays used for interstitials.
    for (int i = 0; i < 4; ++i) {
        ads->FireLoadFailed(AdFormat::Rewarded);
        rt->Step();
    }
    EXPECT_EQ(ads->Count("Load", AdFormat::Rewarded), 4);  // the first load and three retries
    ads->FireLoaded(AdFormat::Rewarded);
    // The load just before gives the retries back, so this failure leads to a fifth request.
    ads->FireLoadFailed(AdFormat::Rewarded);
    rt->Step();
    EXPECT_EQ(ads->Count("Load", AdFormat::Rewarded), 5);
}

TEST_F(RewardedTest, ZeroClickLimitStillHearsAShownAd) {
    auto settings = Ads::AdsRemoteSetting{};
    settings.MaxClickVideo = 0;
    // Stored before the ads start, because the limit already has to hold back the load made at
    // initialisation.
    StoreSettings(settings);
    StartAds();
    EXPECT_EQ(ads->Count("Load", AdFormat::Rewarded), 0);  // not requested at initialisation
    ads->FireLoaded(AdFormat::Rewarded);                   // but one is there
    rt->Step();
    std::vector<bool> results;
    manager->ShowRewardedVideo("p", [&](bool ok) { results.push_back(ok); });
    ads->FireRewardReceived();
    rt->Run(3);
    // The reward alone settles the request; no close has been reported.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Ads::AdSavedSettings::NumRewardShowed(), 1);
}

TEST_F(RewardedTest, DisplayFailureLeavesTheInterstitialIntervalAlone) {
    StartAds();
    ads->FireLoaded(AdFormat::Interstitial);
    ads->FireLoaded(AdFormat::Rewarded);
    RunSeconds(70);
    std::vector<bool> results;
    manager->ShowRewardedVideo("p", [&](bool ok) { results.push_back(ok); });
    ads->FireDisplayFailed(AdFormat::Rewarded);
    rt->Run(3);
    ASSERT_EQ(results, std::vector<bool>{false});
    // Nothing was shown, so an interstitial is still due.
    int closed = 0;
    // A rewarded ad that did pay out would hold interstitials back for 60 s; a failed display must
    // not start that wait, so this request goes through only a few frames later.
    manager->ShowFull("after_failure", [&] { ++closed; });
    EXPECT_EQ(ads->Count("Show", AdFormat::Interstitial), 1);
}

TEST_F(RewardedTest, ShowCountsStopAtThree) {
    StartAds();
    // Four complete shows, one more than the stored count will take: it goes 1, 2, 3 and stays at
    // 3.
    for (int i = 0; i < 4; ++i) {
        ads->FireLoaded(AdFormat::Rewarded);
        rt->Step();
        manager->ShowRewardedVideo("p", [](bool) {});
        ads->FireRewardReceived();
        ads->FireHidden(AdFormat::Rewarded);
        rt->Run(2);
    }
    EXPECT_EQ(Ads::AdSavedSettings::NumRewardShowed(), 3);
}

}  // namespace
}  // namespace API::testing
