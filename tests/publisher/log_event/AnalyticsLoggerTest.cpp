/*
 * Checks what the analytics logger sends to the service, in what order and from which sources:
 * direct calls, ad manager events, elapsed time and the first session of a day. Nothing is sent
 * until the remote configuration has been fetched; events logged earlier are held up to a limit
 * and then released in order. Most tests therefore spawn the remote manager with its fetch held
 * open, spawn the logger, and let the fetch complete before they look at the recorded events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/common/PlayerDatas.h"
#include "framework/manager/GameExtensions.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "publisher/ads/AdManager.h"
#include "publisher/log_event/AnalyticsEventExtension.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "publisher/remote_config/RemoteConfigManager.h"
#include "tests/publisher/PublisherFixture.h"

namespace API::testing {
namespace {

using Ads::AdManager;
using LogEvent::AnalyticsEventExtension;
using LogEvent::AnalyticsLogger;
using platform::AnalyticsParameter;
using RemoteConfig::RemoteConfigManager;
using Params = std::vector<AnalyticsParameter>;

class AnalyticsLoggerTest : public PublisherTest {
  protected:
    // The flag is static and would outlive a test, so it is cleared on both sides. Left set, it
    // would add a player_login event to the sequences other tests compare.
    AnalyticsLoggerTest() { ZOVExtension::GameExtensions::IsFirstSessionInDay = false; }
    ~AnalyticsLoggerTest() override { ZOVExtension::GameExtensions::IsFirstSessionInDay = false; }

    // The remote configuration manager, its fetch held open until Fetch().
    void SpawnRemote() {
        // Set before the manager is spawned, so that its first fetch is already held. The empty
        // result carries no values to apply.
        remote->holdFetches = true;
        remote->fetchResult = std::map<std::string, std::string>{};
        remoteManager = Spawn<RemoteConfigManager>("RemoteConfig");
    }
    // Needs SpawnRemote() first. The manager reaches its fetch only after some frames, so
    // completing it is tried again each frame until there is one to complete; the second wait
    // lasts until the manager reports the data as fetched.
    void Fetch() {
        ASSERT_TRUE(rt->RunUntil(
            [&] { return remote->CompleteHeldFetch(std::map<std::string, std::string>{}); }, 50));
        ASSERT_TRUE(rt->RunUntil([&] { return remoteManager->IsFetchedDatas(); }, 50));
    }
    // Drops the login event that the logger sends by itself at start-up, and keeps the others in
    // sending order. The name player_login is different and stays in.
    std::vector<std::string> GameEvents() const {
        std::vector<std::string> names;
        for (const auto& e : analytics->events)
            if (e.name != "login") names.push_back(e.name);
        return names;
    }
    // Gives the first event of that name or null. The pointer refers to an element of the
    // service's own list and lives no longer than that element.
    const platform::RecordingAnalyticsService::Sent* Find(const std::string& name) const {
        for (const auto& e : analytics->events)
            if (e.name == name) return &e;
        return nullptr;
    }

    RemoteConfigManager* remoteManager = nullptr;
    AnalyticsLogger* logger = nullptr;
};

TEST(AnalyticsEventExtensionTest, RunsOfOtherCharactersBecomeOneUnderscoreThenLowerCase) {
    // Each run of characters other than letters, digits and underscores gives one underscore, also
    // at the ends: two spaces, a, two hyphens, b, two spaces becomes _a_b_. The two UTF-8 bytes of
    // the accented letter and the space after it form a single run, hence caf_open.
    const std::pair<const char*, const char*> cases[] = {
        {"Buy Worker-1", "buy_worker_1"},
        {"Show Rewarded Ads!", "show_rewarded_ads_"},
        {"  a--b  ", "_a_b_"},
        {"already_fine_9", "already_fine_9"},
        {"caf\xC3\xA9 open", "caf_open"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(AnalyticsEventExtension::ToAnalyticsEvent(in), out) << in;
}

TEST_F(AnalyticsLoggerTest, HeldEventsGoOutOnceInOrderAfterTheServiceIsInitialised) {
    SpawnRemote();
    logger = Spawn<AnalyticsLogger>("Analytics");
    logger->LogEvent("Buy Worker-1", Params{{"worker_id", "w1"}, {"count", "2"}});
    logger->LogEvent("sell_worker", {"worker_id", "w2"});
    bool waited = false;
    logger->WaitForAnalyticsInit([&] { waited = true; });
    rt->Run(20);
    // Twenty frames with the fetch still open: not even the set-up calls may have reached the
    // service, and the waiting caller has not been told either.
    EXPECT_TRUE(analytics->calls.empty());
    EXPECT_FALSE(waited);

    Fetch();
    rt->Run(2);
    // The whole call list is compared, so it fixes the order: the three set-up calls, then login,
    // then the held events as they were logged, with their names converted.
    const std::vector<std::string> expected = {"collection",  "user_property",      "session_timeout",
                                               "event:login", "event:buy_worker_1", "event:sell_worker"};
    EXPECT_EQ(analytics->calls, expected);
    EXPECT_TRUE(waited);
    EXPECT_TRUE(analytics->collectionEnabled);
    EXPECT_DOUBLE_EQ(analytics->sessionTimeoutSeconds, 1800.0);
    ASSERT_EQ(analytics->userProperties.size(), 1u);
    EXPECT_EQ(analytics->userProperties[0].second, "Google");
    // Index 0 is the login event, so the first held event is at 1. Its parameters must come
    // through the wait unchanged and in order.
    EXPECT_EQ(analytics->events[1].parameters, (Params{{"worker_id", "w1"}, {"count", "2"}}));

    // Once the service is initialised an event no longer needs a fetch to get out. The full list
    // also shows that the held ones were not sent a second time.
    logger->LogEvent("click_refresh");
    rt->Run(5);
    EXPECT_EQ(GameEvents(), (std::vector<std::string>{"buy_worker_1", "sell_worker", "click_refresh"}));
}

TEST_F(AnalyticsLoggerTest, WithoutRemoteConfigurationEventsAreHeldUpToTheBoundOldestDropped) {
    platform::LogCapture log;
    logger = Spawn<AnalyticsLogger>("Analytics");
    // Five events over the limit, so event_0 to event_4 are dropped and event_5 becomes the oldest
    // one kept. Five drops still give only one warning.
    const size_t total = AnalyticsLogger::kMaxHeldEvents + 5;
    for (size_t i = 0; i < total; ++i) logger->LogEvent("event_" + std::to_string(i));
    rt->Run(30);
    EXPECT_TRUE(analytics->calls.empty());
    EXPECT_EQ(logger->HeldEventCount(), AnalyticsLogger::kMaxHeldEvents);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);

    // A manager that turns up later still releases them, oldest kept first.
    SpawnRemote();
    Fetch();
    rt->Run(2);
    const auto names = GameEvents();
    ASSERT_EQ(names.size(), AnalyticsLogger::kMaxHeldEvents);
    EXPECT_EQ(names.front(), "event_5");
    EXPECT_EQ(names.back(), "event_" + std::to_string(total - 1));
}

TEST_F(AnalyticsLoggerTest, EngagementMarkCountsRealTimeEvenWhileTimeIsStopped) {
    SpawnRemote();
    logger = Spawn<AnalyticsLogger>("Analytics");
    Fetch();
    // With the time scale at 0, scaled time stands still, so the mark can only be reached by
    // counting unscaled time.
    platform::Time::SetTimeScale(0.0f);
    const float opened = logger->timeOpen;
    // Stops just short of the 180 s mark, with a frame or two to spare, to show that nothing is
    // sent early.
    ASSERT_TRUE(rt->RunUntil([&] { return platform::Time::unscaledTime() - opened >= 179.8f; }, 5000));
    EXPECT_EQ(Find("engagement_each_session"), nullptr);
    ASSERT_TRUE(rt->RunUntil([&] { return platform::Time::unscaledTime() - opened >= 200.0f; }, 5000));
    const auto names = GameEvents();
    EXPECT_EQ(std::count(names.begin(), names.end(), "engagement_each_session"), 1);
    ASSERT_NE(Find("engagement_each_session"), nullptr);
    EXPECT_EQ(Find("engagement_each_session")->parameters, (Params{{"minute", "3"}}));
    // The mark of 3 minutes has been taken off the list once sent, which leaves 5 as the next one.
    // That is also why the count stays at one up to 200 s.
    EXPECT_EQ(logger->engagementTimes.front(), 5);
}

TEST_F(AnalyticsLoggerTest, ThirdDisplayOnlySendsTheImpressionMilestone) {
    SpawnRemote();
    logger = Spawn<AnalyticsLogger>("Analytics");
    Fetch();
    // Displays one and two send nothing, the third sends the milestone, and the fourth must not
    // send it again. Both ad kinds are raised in each round, so each has to keep its own count.
    for (int i = 0; i < 4; ++i) {
        AdManager::OnInterShowed.Invoke();
        AdManager::OnVideoShowed.Invoke();
        rt->Step();
        const auto names = GameEvents();
        const auto count = [&](const char* n) { return std::count(names.begin(), names.end(), n); };
        EXPECT_EQ(count("impdau_inter_passed"), i >= 2 ? 1 : 0) << "display " << i + 1;
        EXPECT_EQ(count("impdau_reward_passed"), i >= 2 ? 1 : 0) << "display " << i + 1;
    }
}

TEST_F(AnalyticsLoggerTest, AdImpressionCarriesItsEightParametersInOrderAndNoUnitIdInTheLog) {
    SpawnRemote();
    logger = Spawn<AnalyticsLogger>("Analytics");
    Fetch();
    platform::LogCapture log;
    platform::AdInfo info;
    info.adUnitId = "unit-inter-1";
    info.format = "INTER";
    info.networkName = "NetworkA";
    info.placement = "level_end";
    info.countryCode = "VN";
    info.revenue = 0.0125;
    AdManager::OnAdsRevenuePaid.Invoke(info);
    rt->Step();
    const auto* sent = Find("ad_impression");
    ASSERT_NE(sent, nullptr);
    // Parameters are compared as a sequence, so changing their order fails the test just as a
    // wrong value does.
    const Params expected = {
        {"ad_platform", AnalyticsLogger::kAdPlatform},
        {"ad_source", "NetworkA"},
        {"ad_unit_name", "unit-inter-1"},
        {"currency", "USD"},
        {"value", 0.0125},
        {"placement", "level_end"},
        {"country_code", "VN"},
        {"ad_format", "INTER"},
    };
    EXPECT_EQ(sent->parameters, expected);
    // The revenue must go out as a number and not as the text 0.0125, unlike the string parameters
    // around it.
    EXPECT_TRUE(sent->parameters[4].IsNumber());
    EXPECT_TRUE(log.Contains("ad_impression"));
    // The unit id belongs in the event sent to the service, as expected above, but must be kept
    // out of the log line for the same event.
    EXPECT_FALSE(log.Contains("unit-inter-1"));
}

TEST_F(AnalyticsLoggerTest, AdsRequestsDisplaysAndClicksBecomeEventsAndLogLines) {
    SpawnRemote();
    logger = Spawn<AnalyticsLogger>("Analytics");
    Fetch();
    platform::LogCapture log;
    // The ad kind becomes part of the event name: interstitial turns into show_interstitial_ads,
    // and a successful aoa show into show_aoa_ads_success.
    AdManager::OnCallShowAds.Invoke("interstitial", "level_end", true);
    AdManager::OnCallShowAds.Invoke("rewarded", "revive", false);
    AdManager::OnShowAdsSucess.Invoke("aoa", "first_open");
    AdManager::OnClickAds.Invoke("rewarded", "revive");
    rt->Step();
    EXPECT_EQ(GameEvents(), (std::vector<std::string>{"show_interstitial_ads", "show_rewarded_ads",
                                                      "show_aoa_ads_success", "click_rewarded_ads"}));
    // Login is at index 0, so the two requests are at 1 and 2. The flag is sent as the text True
    // or False, capitalised, in both the event and the log line.
    EXPECT_EQ(analytics->events[1].parameters, (Params{{"has_ads", "True"}, {"placement", "level_end"}}));
    EXPECT_EQ(analytics->events[2].parameters, (Params{{"has_ads", "False"}, {"placement", "revive"}}));
    EXPECT_TRUE(log.Contains("Call show interstitial_ads at: level_end (Has ads: True)"));
    EXPECT_TRUE(log.Contains("Show aoa_ads sucess at: first_open"));
    EXPECT_TRUE(log.Contains("Click rewarded_ads at: revive"));
}

TEST_F(AnalyticsLoggerTest, FirstSessionOfTheDaySendsPlayerLoginWithTheDayCount) {
    for (bool first : {true, false}) {
        SCOPED_TRACE(first);
        // The second pass expects no player_login, so it depends on the new run having dropped the
        // events recorded in the first.
        NewRun();
        // Day count and flag are both in place before the logger is spawned, so it finds them
        // whenever it reads them during start-up.
        ZOVExtension::PlayerDatas::SetDayLogin(3);
        ZOVExtension::GameExtensions::IsFirstSessionInDay = first;
        SpawnRemote();
        logger = Spawn<AnalyticsLogger>("Analytics");
        Fetch();
        rt->Run(2);
        const auto* login = Find("player_login");
        ASSERT_EQ(login != nullptr, first);
        if (login) {
            EXPECT_EQ(login->parameters, (Params{{"day_login", "3"}}));
        }
    }
}

}  // namespace
}  // namespace API::testing
