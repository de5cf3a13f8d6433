/*
 * Checks how config values reach the objects that bind to them, here a game object and a publisher
 * API object that share the key use_rate. The manager is spawned first and then the binders; the
 * frames run afterwards let the fetch finish and the fields be filled. The last test covers the
 * event variable, which does not depend on the config.
 */
#include <gtest/gtest.h>

#include "play_flow/AppRemoteDatasVXT.h"
#include "play_flow/EventVariableVXT.h"
#include "publisher/ApiRemoteData.h"
#include "publisher/remote_config/RemoteConfigManager.h"
#include "tests/publisher/PublisherFixture.h"

namespace {

using API::RemoteConfig::RemoteConfigManager;

class AppRemoteDatasTest : public API::testing::PublisherTest {};

TEST_F(AppRemoteDatasTest, GameBindsFirstSoSharedUseRateTakesTheGameDefault) {
    Spawn<RemoteConfigManager>("RemoteConfig");
    // Spawn order decides the shared default: the game object has to bind before the API object
    // for true to be registered.
    auto* game = Spawn<AppRemoteDatasVXT>("AppRemoteDatas");
    auto* api = Spawn<API::ApiRemoteData>("ApiRemoteData");
    rt->Run(10);  // offline: every member gets the service's defaults back
    EXPECT_TRUE(game->UseRate);
    EXPECT_TRUE(api->UseRate);  // its own code default false lost to the first binder's true
    EXPECT_EQ(game->LevelShowInter, 2);
    EXPECT_EQ(game->LevelCustomShowInter, 14);
    EXPECT_FLOAT_EQ(game->TimeDelayShowGetMoney, 30.0f);
    EXPECT_EQ(game->AddBarrierTime, 7);
    EXPECT_TRUE(game->themeHalloween);
    EXPECT_TRUE(game->TriggerAds);
    ASSERT_GE(remote->lastDefaults.size(), 9u);
    EXPECT_EQ(remote->lastDefaults[0], (std::pair<std::string, platform::ConfigDefault>{"use_rate", true}));
}

TEST_F(AppRemoteDatasTest, FetchedValuesReachEveryBinderOfAKey) {
    // Values arrive as text and are parsed to the type of each field; for a bool both "false" and
    // "0" read as false.
    remote->fetchResult = std::map<std::string, std::string>{{"use_rate", "false"},
                                                             {"level_show_inter", "5"},
                                                             {"time_delay_show_get_money", "12.5"},
                                                             {"trigger_ads", "0"}};
    Spawn<RemoteConfigManager>("RemoteConfig");
    auto* game = Spawn<AppRemoteDatasVXT>("AppRemoteDatas");
    auto* api = Spawn<API::ApiRemoteData>("ApiRemoteData");
    rt->Run(10);
    EXPECT_FALSE(game->UseRate);
    EXPECT_FALSE(api->UseRate);
    EXPECT_EQ(game->LevelShowInter, 5);
    EXPECT_FLOAT_EQ(game->TimeDelayShowGetMoney, 12.5f);
    EXPECT_FALSE(game->TriggerAds);
}

TEST_F(AppRemoteDatasTest, WithoutAManagerTheCodeDefaultsHold) {
    auto* game = Spawn<AppRemoteDatasVXT>("AppRemoteDatas");
    rt->Run(10);
    EXPECT_TRUE(game->UseRate);
    EXPECT_EQ(game->LevelShowRate, 2);
    // Without a manager the service is not even asked to start, so the fields keep their initial
    // values.
    EXPECT_EQ(remote->Count("CheckAndFixDependencies"), 0);
}

TEST(EventVariableTest, EveryAssignmentRaisesEvenWithTheSameValue) {
    EventVariableVXT<int> jumps;
    std::vector<int> seen;
    auto token = jumps.OnChangeValue.Subscribe([&](int v) { seen.push_back(v); });
    jumps.SetValue(2);
    // The new value is not compared with the old one, so listeners have to cope with repeats.
    jumps.SetValue(2);
    EXPECT_EQ(seen, (std::vector<int>{2, 2}));
    EXPECT_EQ(jumps.Value(), 2);
}

}  // namespace
