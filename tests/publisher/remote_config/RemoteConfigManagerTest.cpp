/*
 * Checks how remote values reach bound members through the manager: from the cache when binding,
 * then from a fetch, with the code's values as the starting point. Values are cached in
 * PlayerPrefs under the key plus a suffix for the type, which is how a later offline run starts
 * with what an earlier one fetched. Tests prepare the scripted service first, then build the
 * scene, since binding already acts on the cache, and run frames to let the checks and the fetch
 * take place.
 */
#include <gtest/gtest.h>

#include "framework/extensions/PrefsExtension.h"
#include "platform/core/Log.h"
#include "publisher/ApiRemoteData.h"
#include "publisher/remote_config/RemoteConfigManager.h"
#include "tests/publisher/PublisherFixture.h"

namespace API::testing {
namespace {

using platform::PlayerPrefs;
using RemoteConfig::RemoteConfigManager;
using RemoteConfig::RemoteMember;

// A binder with a field and a property; its table lists the property first, the manager must still
// handle the field first.
class Tunables : public platform::Component, public RemoteConfig::IRemoteBindable {
  public:
    int level = 3;
    std::string title = "code";
    float speed() const { return speed_; }
    // Left null until a test wants to see setter calls; the setter checks for that.
    std::vector<std::string>* journal = nullptr;

    // The entries refer to this object, through member references or a captured `this`, so it has
    // to stay alive as long as the manager may write to it.
    std::vector<RemoteMember> RemoteMembers() override {
        return {
            RemoteMember::Property<float>(
                "speed", [this] { return speed_; },
                [this](float v) {
                    speed_ = v;
                    if (journal) journal->push_back("speed");
                }),
            RemoteMember::Field("level", level),
            RemoteMember::Field("title", title),
        };
    }

  private:
    float speed_ = 1.5f;
};

class RemoteConfigManagerTest : public PublisherTest {
  protected:
    RemoteConfigManager* manager = nullptr;
    Tunables* tunables = nullptr;

    // The manager has to exist before anything can be bound to it. Cached values are applied
    // inside Bind, before the first frame, so a test that wants something in the cache must put it
    // there before calling this.
    void Scene() {
        manager = Spawn<RemoteConfigManager>("RemoteConfig");
        tunables = Spawn<Tunables>("Tunables");
        manager->Bind(*tunables);
    }
};

TEST_F(RemoteConfigManagerTest, FirstOfflineRunKeepsCodeValuesAndSubscribersSeeNotYetFetched) {
    Scene();
    std::vector<bool> seen;
    auto token =
        RemoteConfigManager::OnFetchComplete.Subscribe([&] { seen.push_back(manager->IsFetchedDatas()); });
    rt->Run(10);  // bind's check, start's check, defaults, failed fetch, values
    // The event is raised before the manager marks itself as fetched. A subscriber that asks
    // IsFetchedDatas() from its handler gets false, and the flag is true only afterwards.
    EXPECT_EQ(seen, std::vector<bool>{false});
    EXPECT_TRUE(manager->IsFetchedDatas());
    EXPECT_EQ(tunables->level, 3);
    EXPECT_EQ(tunables->title, "");  // strings start from the cache, which is empty
    EXPECT_FLOAT_EQ(tunables->speed(), 1.5f);
    // One hand-over and one fetch, whatever the number of checks.
    EXPECT_EQ(remote->Count("CheckAndFixDependencies"), 2);
    EXPECT_EQ(remote->Count("SetDefaults"), 1);
    EXPECT_EQ(remote->Count("Fetch"), 1);
    // The fetch failed, so there is nothing to activate; the session still counts as fetched and
    // goes on with the values it has.
    EXPECT_EQ(remote->Count("Activate"), 0);
    // Fields first, then properties, then the ads settings key.
    ASSERT_EQ(remote->lastDefaults.size(), 4u);
    EXPECT_EQ(remote->lastDefaults[0].first, "level");
    EXPECT_EQ(remote->lastDefaults[2].first, "speed");
    EXPECT_EQ(remote->lastDefaults[3].first, "test_android");
}

TEST_F(RemoteConfigManagerTest, SecondRunStartsWithTheValuesFetchedInTheFirst) {
    // Set before the scene is built so that the first fetch already returns it. All values arrive
    // as text, and the manager converts each to its member's type: "4.25" becomes the float 4.25.
    remote->fetchResult =
        std::map<std::string, std::string>{{"level", "9"}, {"title", "remote"}, {"speed", "4.25"}};
    Scene();
    rt->Run(10);
    ASSERT_TRUE(manager->IsFetchedDatas());
    EXPECT_EQ(tunables->level, 9);
    EXPECT_EQ(tunables->title, "remote");
    EXPECT_FLOAT_EQ(tunables->speed(), 4.25f);

    NewRun();  // offline this time
    Scene();
    EXPECT_EQ(tunables->level, 9);  // at once, from the cache
    EXPECT_EQ(tunables->title, "remote");
    EXPECT_FLOAT_EQ(tunables->speed(), 4.25f);
    rt->Run(10);
    EXPECT_TRUE(manager->IsFetchedDatas());
    EXPECT_EQ(tunables->level, 9);
    // The default handed to the service is the cached 9 and not the 3 written in the code, and it
    // keeps the member's integer type.
    EXPECT_EQ(remote->lastDefaults[0].second, platform::ConfigDefault(int32_t{9}));
}

TEST_F(RemoteConfigManagerTest, ValueThatDoesNotConvertIsCachedOnlyAsTextAndLeavesTheMember) {
    // An int left in the cache by an earlier run; binding takes it over the 3 in the code, so the
    // member has a value that a failed conversion could damage.
    PlayerPrefs::SetInt("level_remote_int", 4);
    remote->fetchResult = std::map<std::string, std::string>{{"level", "abc"}, {"speed", "2"}};
    Scene();
    EXPECT_EQ(tunables->level, 4);
    std::vector<std::string> journal;
    // Attached after binding, so the journal holds only what the fetch writes.
    tunables->journal = &journal;
    rt->Run(10);
    ASSERT_TRUE(manager->IsFetchedDatas());
    EXPECT_EQ(tunables->level, 4);
    // The text abc converts to no number and no bool. Only the string entry is written, and the
    // older int entry keeps its 4, so the next run does not start from a broken value.
    EXPECT_EQ(PlayerPrefs::GetInt("level_remote_int", -1), 4);
    EXPECT_EQ(PlayerPrefs::GetString("level_remote_string"), "abc");
    EXPECT_FALSE(PlayerPrefs::HasKey("level_remote_float"));
    EXPECT_FALSE(PlayerPrefs::HasKey("level_remote_bool"));
    // The rest still proceeds; "2" is cached under every type it converts to.
    EXPECT_EQ(journal, std::vector<std::string>{"speed"});
    EXPECT_FLOAT_EQ(tunables->speed(), 2.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("speed_remote_int"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("speed_remote_string"), "2");
}

TEST_F(RemoteConfigManagerTest, UnavailableServiceNeverCompletesAndLogsAnError) {
    remote->dependencyStatus = platform::DependencyStatus::Unavailable;
    platform::LogCapture log;
    Scene();
    bool raised = false;
    auto token = RemoteConfigManager::OnFetchComplete.Subscribe([&] { raised = true; });
    rt->Run(20);
    EXPECT_FALSE(raised);
    EXPECT_FALSE(manager->IsFetchedDatas());
    EXPECT_EQ(remote->Count("SetDefaults"), 0);
    // The status is checked once on binding and once on start, and neither check gets as far as
    // handing over defaults or fetching.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);  // one per check
    EXPECT_EQ(tunables->level, 3);
}

TEST_F(RemoteConfigManagerTest, PendingFetchProceedsWithTheDefaults) {
    remote->holdFetches = true;
    Scene();
    rt->Run(5);
    EXPECT_FALSE(manager->IsFetchedDatas());
    ASSERT_EQ(remote->Count("Fetch"), 1);
    // The service gives up while still pending: the session goes on with the cached values.
    manager->FetchComplete();
    // True straight after the call, with no frame in between. No value was received, so the member
    // keeps the 3 it started with.
    EXPECT_TRUE(manager->IsFetchedDatas());
    EXPECT_EQ(tunables->level, 3);
}

TEST_F(RemoteConfigManagerTest, ApiRemoteDataBindsToTheSceneManager) {
    remote->fetchResult =
        std::map<std::string, std::string>{{"use_rate", "true"}, {"notifycation_settings", "n"}};
    manager = Spawn<RemoteConfigManager>("RemoteConfig");
    // Nothing here calls Bind: the component has to find the manager in the scene by itself, which
    // is why the manager is spawned first.
    auto* api = Spawn<ApiRemoteData>("Api");
    EXPECT_FALSE(api->UseRate);
    rt->Run(10);
    EXPECT_TRUE(api->UseRate);
    EXPECT_EQ(api->NotifySettings, "n");
    // One entry only, so the component did not register itself twice.
    EXPECT_EQ(manager->bindingTargets.size(), 1u);
}

}  // namespace
}  // namespace API::testing
