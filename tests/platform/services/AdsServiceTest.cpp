/*
 * Checks how ad services report what happened and how the desktop attribution service writes its
 * records. The ad tests subscribe through Listen(), call the service, then step a runtime whose
 * manual clock moves 0.1 s a frame, so delays and countdowns turn into frame counts. Notifications
 * are queued and handed over by a later frame, which makes the journal empty until a step and its
 * order the order of delivery. The attribution tests need no runtime: they call the service and
 * read its file straight back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/core/Runtime.h"
#include "platform/services/DesktopAdsService.h"
#include "platform/services/DesktopAttributionService.h"
#include "platform/services/ScriptedAdsService.h"
#include "tests/platform/prefs/TempDirectory.h"

namespace platform {
namespace {

// The services are locals of the test bodies, so they are destroyed before these members. The
// tokens are declared last and therefore go first among the members, before the journal their
// callbacks write to.
class AdsServiceTest : public ::testing::Test {
  protected:
    Runtime rt{std::make_unique<ManualClock>(0.1)};
    std::vector<std::string> journal;
    std::vector<EventToken> tokens;

    // Subscribes to one format's notifications, turning each into a short word in the journal so
    // that a test can compare a whole run with one list. Call it before the actions under test, or
    // their first notifications may be missed.
    void Listen(AdsService& ads, AdFormat format) {
        auto& n = ads.Of(format);
        tokens.push_back(n.loaded.Subscribe([this](AdInfo) { journal.push_back("loaded"); }));
        tokens.push_back(n.loadFailed.Subscribe(
            [this](std::string, AdError e) { journal.push_back("loadFailed " + e.codeName); }));
        tokens.push_back(
            n.displayed.Subscribe([this](AdInfo i) { journal.push_back("displayed " + i.placement); }));
        tokens.push_back(
            n.displayFailed.Subscribe([this](AdInfo, AdError) { journal.push_back("displayFailed"); }));
        tokens.push_back(n.hidden.Subscribe([this](AdInfo) { journal.push_back("hidden"); }));
        tokens.push_back(n.clicked.Subscribe([this](AdInfo) { journal.push_back("clicked"); }));
        tokens.push_back(n.revenuePaid.Subscribe([this](AdInfo) { journal.push_back("revenue"); }));
        tokens.push_back(n.rewardReceived.Subscribe([this](AdInfo) { journal.push_back("reward"); }));
    }
};

// The scripted service reports just what the test fires: Show() adds no "displayed" entry to the
// journal. Its state changes at once, though, so the ad is already used up before the frame that
// delivers "loaded".
TEST_F(AdsServiceTest, ScriptedNotificationsArriveNextFrameInFiringOrder) {
    ScriptedAdsService ads;
    Listen(ads, AdFormat::Rewarded);
    ads.Load(AdFormat::Rewarded, "u");
    ads.FireLoaded(AdFormat::Rewarded);
    ads.Show(AdFormat::Rewarded, "u", "here");
    ads.FireHidden(AdFormat::Rewarded);
    ads.FireRewardReceived();
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "u"));  // the show used it
    rt.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded", "hidden", "reward"}));
    EXPECT_EQ(ads.Count("Load", AdFormat::Rewarded), 1);
    EXPECT_EQ(ads.LastShownPlacement(AdFormat::Rewarded), "here");
}

TEST_F(AdsServiceTest, QueuedNotificationsOfADestroyedServiceAreDropped) {
    auto ads = std::make_unique<ScriptedAdsService>();
    bool called = false;
    auto token = ads->initialized.Subscribe([&] { called = true; });
    ads->FireInitialized();
    // The notification is still waiting when its service goes away, so the step must not run a
    // callback on behalf of a destroyed object.
    ads.reset();
    rt.Step();
    EXPECT_FALSE(called);
}

TEST_F(AdsServiceTest, DesktopRewardedPlaceholderCountsDownGrantsAndCloses) {
    DesktopAdsService ads(
        ServiceSettings::FromText(R"({"ads.load_delay_seconds": 0.5, "ads.rewarded_seconds": 1})", {}));
    Listen(ads, AdFormat::Rewarded);
    ads.Initialize();
    ads.Load(AdFormat::Rewarded, "u");
    rt.Run(5);  // 0.5 s: the load completes, then its notification is handed over
    // Five frames of 0.1 s land right on the 0.5 s delay, so the notification may or may not have
    // been delivered yet. Both are accepted, and the extra step below settles it.
    EXPECT_TRUE(journal.empty() || journal.back() == "loaded");
    rt.Step();
    ASSERT_TRUE(ads.IsReady(AdFormat::Rewarded, "u"));
    ads.Show(AdFormat::Rewarded, "u", "shop");
    EXPECT_EQ(ads.Placeholder().screen(), AdsPlaceholder::Screen::Rewarded);
    EXPECT_FALSE(ads.Placeholder().Close());  // countdown still running
    // 1.2 s, comfortably past the one-second countdown, so the reward is granted before the click
    // and the close. That gives the journal its order: reward, clicked, hidden.
    rt.Run(12);
    EXPECT_TRUE(ads.Placeholder().CanClose());
    ads.Placeholder().Click();
    EXPECT_TRUE(ads.Placeholder().Close());
    rt.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"loaded", "displayed shop", "revenue", "reward", "clicked",
                                                 "hidden"}));
    // Showing an ad uses it up, so another Load() is needed before the next show.
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "u"));
}

// A countdown that is not a finite number (a setting that slipped past the settings check) must not make a
// rewarded ad that can never close and blocks every later ad; one beyond the cap is held to it.
TEST_F(AdsServiceTest, RewardedPlaceholderWithANonFiniteOrHugeCountdownStillCloses) {
    for (double seconds : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        AdsPlaceholder placeholder;
        bool rewarded = false;
        AdsPlaceholder::Handlers handlers;
        handlers.rewarded = [&] { rewarded = true; };
        ASSERT_TRUE(placeholder.Open(AdsPlaceholder::Screen::Rewarded, seconds, std::move(handlers)));
        // With no usable countdown the reward is granted inside Open() itself; no Update() is
        // called here.
        EXPECT_TRUE(rewarded) << seconds;
        EXPECT_TRUE(placeholder.Close()) << seconds;
        EXPECT_EQ(placeholder.screen(), AdsPlaceholder::Screen::None);
    }
    AdsPlaceholder placeholder;
    // The handlers are left empty, so this also covers a countdown that ends and a close with
    // nobody listening. 1e10 seconds is cut to the cap, and one update of that length finishes it.
    ASSERT_TRUE(placeholder.Open(AdsPlaceholder::Screen::Rewarded, 1e10, {}));
    EXPECT_DOUBLE_EQ(placeholder.CountdownLeft(), AdsPlaceholder::kMaxCountdownSeconds);
    placeholder.Update(AdsPlaceholder::kMaxCountdownSeconds);
    EXPECT_TRUE(placeholder.Close());

    // Through the service: a NaN setting set after loading gives the default countdown, so the ad closes.
    ServiceSettings settings = ServiceSettings::FromText(R"({"ads.load_delay_seconds": 0})", {});
    settings.Set("ads.rewarded_seconds", "nan");
    DesktopAdsService ads(settings);
    ads.Initialize();
    ads.Load(AdFormat::Rewarded, "u");
    rt.Run(2);
    ASSERT_TRUE(ads.IsReady(AdFormat::Rewarded, "u"));
    ads.Show(AdFormat::Rewarded, "u", "shop");
    // Were the NaN taken as no countdown, the ad could be closed right here. Still being locked
    // shows that the default is in use.
    EXPECT_FALSE(ads.Placeholder().CanClose());
    // 51 frames are 5.1 s, one frame more than needed, so rounding in the summed frame times
    // cannot leave the countdown just short of its end.
    rt.Run(51);  // the default five seconds
    EXPECT_TRUE(ads.Placeholder().Close());
}

TEST_F(AdsServiceTest, DesktopOutcomesFromSettings) {
    DesktopAdsService ads(
        ServiceSettings::FromText(R"({"ads.load_delay_seconds": 0, "ads.load_outcome": "failed"})", {}));
    Listen(ads, AdFormat::Interstitial);
    ads.Load(AdFormat::Interstitial, "u");
    // Load() was called first, yet the failed show is reported ahead of the failed load.
    ads.Show(AdFormat::Interstitial, "u", "p");  // nothing loaded
    rt.Run(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"displayFailed", "loadFailed NoFill"}));
}

TEST(AttributionServiceTest, DesktopWritesJsonLinesWithoutTheToken) {
    testing::TempDirectory dir;
    DesktopAttributionService service(dir.Path());
    service.Start("TOKEN-XYZ", AttributionEnvironment::Production);
    service.TrackAdRevenue(
        {std::string(AttributionService::kMediationSource), 0.25, "USD", "net", "unit-1", "p"});
    std::ifstream in(dir / "attribution.jsonl");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // One line for the start and one for the revenue. The file is read while the service is still
    // alive, so each record has to reach the disk by the time its call returns.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_EQ(text.find("TOKEN-XYZ"), std::string::npos);
    // The ad unit id is kept out of the file as well as the app token, while the environment and
    // the amount are written.
    EXPECT_EQ(text.find("unit-1"), std::string::npos);
    EXPECT_NE(text.find("\"production\""), std::string::npos);
    EXPECT_NE(text.find("0.25"), std::string::npos);
}

// Revenue reported too early is held back without creating the file. Start() then writes its own
// record first and the held one after it, so a reader finds the start on the first line.
TEST(AttributionServiceTest, RevenuePaidBeforeTheStartIsWrittenOnceItStarts) {
    testing::TempDirectory dir;
    DesktopAttributionService service(dir.Path());
    service.TrackAdRevenue(
        {std::string(AttributionService::kMediationSource), 0.5, "USD", "net", "u", "first"});
    EXPECT_FALSE(std::filesystem::exists(dir / "attribution.jsonl"));
    service.Start("TOKEN", AttributionEnvironment::Production);
    std::ifstream in(dir / "attribution.jsonl");
    std::string start, revenue, more;
    std::getline(in, start);
    std::getline(in, revenue);
    EXPECT_NE(start.find("\"start\""), std::string::npos);
    EXPECT_NE(revenue.find("\"first\""), std::string::npos);
    EXPECT_FALSE(std::getline(in, more)) << "queued once, written once";
}

}  // namespace
}  // namespace platform
