// The world loader: the park, the two waits of real time, the scene change behind the persistent objects,
// the announcements and the return of the player and the camera; one load at a time; the world-change cover.

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "framework/manager/ZOVEManager.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/ScreenTemplates.h"
#include "tests/play_flow/PlayFlowFixture.h"
#include "ui_framework/gui/GUIController.h"

namespace play_flow::testing {
namespace {

using platform::Time;

// The fixture keeps one journal for everything a load does: the two subscriptions below write into
// the same list as the player, the camera and the cover screen of the tests. Order between objects
// that do not know each other can therefore be checked by comparing one list of strings.
class WorldLoaderTest : public PlayFlowTest {
  protected:
    void SetUp() override {
        StartManagers();
        LoadData();
        // Subscribed once the managers run and the data is loaded. A null world is written as
        // "complete none", so an announcement without a world would show up as a wrong entry
        // instead of crashing the handler.
        completes =
            WorldLoaderVXT::OnLoadWorldComplete.Subscribe([this](const WorldLoaderVXT::WorldPtr& world) {
                journal.push_back("complete " + (world ? world->ID : std::string("none")));
                completeAt = Time::unscaledTime();
            });
        starts = WorldLoaderVXT::OnLoadWorldStart.Subscribe([this] { journal.push_back("start"); });
    }
    void TearDown() override {
        // The events are static and their handlers hold this fixture, so both subscriptions must
        // end before it is destroyed. The same goes for the static journal pointer of
        // JournalScreen, which one test points at this fixture's list.
        completes.Release();
        starts.Release();
        JournalScreen::journal = nullptr;
        platform::ScreenTemplates::Clear();
    }
    // Loads a world and runs until the load has finished; returns the real seconds it took.
    float LoadAndWait(const std::string& id) {
        const float from = Time::unscaledTime();
        // The wait is on IsLoading and not on the finish callback, because a load that fails ends
        // without calling back. The helper thus serves both outcomes, and the tests read the
        // journal to tell them apart.
        loader->LoadWorld(World(id), [this] { journal.push_back("finish"); });
        EXPECT_TRUE(rt->RunUntil([this] { return !loader->IsLoading(); }, 100));
        return Time::unscaledTime() - from;
    }
    int Count(const std::string& what) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), what));
    }

    platform::EventToken completes, starts;
    // Negative until a world is announced, so a load without an announcement fails the timing
    // check: -1 minus a start time of 0 or more is far from the expected 2.
    float completeAt = -1.0f;
};

TEST_F(WorldLoaderTest, ParksThePlayerLoadsAfterASecondAndAnnouncesASecondLater) {
    const auto meadow = World("world_meadow");
    const float from = Time::unscaledTime();
    loader->LoadWorld(meadow, [this] { journal.push_back("finish"); });

    // At once: announced, current, parked under the gameplay manager, the player off.
    EXPECT_EQ(loader->currentWorld(), meadow);
    // No frame has run since LoadWorld, so these four entries must come from inside the call
    // itself, in this order. The whole journal is compared, which also rules out extra steps.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "player controller placed", "player deactivated",
                                                 "player controller off"}));
    EXPECT_EQ(player->transform()->position(), WorldLoaderVXT::kParkPosition);
    EXPECT_EQ(player->transform()->parent(), gameplay->transform());
    EXPECT_FALSE(loader->IsInitialized());

    // The scene comes after one second of real time, the announcement one second after that.
    ASSERT_TRUE(rt->RunUntil([] { return Exists("Meadow Ground"); }, 40));
    // The condition is looked at once a frame, so the measured time can only be as fine as a
    // frame; the tolerance leaves room for that.
    EXPECT_NEAR(Time::unscaledTime() - from, 1.0f, 0.21f);
    EXPECT_EQ(Count("complete world_meadow"), 0);
    ASSERT_TRUE(rt->RunUntil([this] { return !loader->IsLoading(); }, 40));
    // Uses the time stored by the handler, which dates the announcement itself and not the later
    // end of the load. With a start at 0.5, an announcement at 2.5 gives exactly 2.
    EXPECT_NEAR(completeAt - from, 2.0f, 0.31f);

    EXPECT_TRUE(loader->IsInitialized());
    const std::vector<std::string> back{"complete world_meadow", "player activated", "player controller on",
                                        "player state reset",    "camera on",        "finish"};
    // Guards the iterator below: with fewer than six entries, end() minus six would point before
    // the beginning. Only the tail is compared, as the entries of the start come before it.
    ASSERT_GE(journal.size(), back.size());
    EXPECT_TRUE(std::equal(back.begin(), back.end(), journal.end() - static_cast<long>(back.size())));
    EXPECT_TRUE(player->activated);
    EXPECT_TRUE(player->controllerActive);
}

TEST_F(WorldLoaderTest, TheWaitsAreRealTimeSoAPausedGameStillLoads) {
    ZOVExtension::ZOVEManager::Ins()->Pause();
    const float gameFrom = Time::time();
    const float took = LoadAndWait("world_desert");
    // Two seconds pass on the unscaled clock while the game clock does not move. Waits counted in
    // game time would never end here, and the helper would run out of frames.
    EXPECT_NEAR(took, 2.0f, 0.31f);
    EXPECT_FLOAT_EQ(Time::time(), gameFrom) << "game time stood still the whole load";
    EXPECT_EQ(Count("complete world_desert"), 1);
    ZOVExtension::ZOVEManager::Ins()->UnPause();
}

TEST_F(WorldLoaderTest, OnTheWallClockTheLoadEndsInItsOrder) {
    // The same load with frames timed by the machine's clock: only the order is checked here, the times
    // are the manual clock's to measure.
    rt.reset();
    // The runtime is replaced, so the scene is registered again and the managers are created anew.
    // The subscriptions made in SetUp belong to static events and carry on, which is why the
    // announcement can still be counted at the end.
    rt = std::make_unique<platform::Runtime>(std::make_unique<platform::WallClock>());
    rt->RegisterScene("Meadow", [this] { BuildWorld("Meadow"); });
    StartManagers();
    // About a millisecond a frame, so the two seconds take a few thousand frames.
    auto paced = [](auto condition) {
        return [condition] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        };
    };
    ASSERT_TRUE(rt->RunUntil(paced([this] { return data->IsLoaded(); }), 1000));
    // Drops what starting the managers wrote, so that entries 0 and 1 belong to the load.
    journal.clear();
    loader->LoadWorld(World("world_meadow"), [this] { journal.push_back("finish"); });
    ASSERT_TRUE(rt->RunUntil(paced([this] { return !loader->IsLoading(); }), 20000));
    EXPECT_TRUE(Exists("Meadow Ground"));
    // A lower bound only: two waits of one second cannot end sooner, but a busy machine may take
    // longer.
    EXPECT_GE(Time::unscaledTime(), 2.0f);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "start");
    EXPECT_EQ(journal[1], "player controller placed");
    EXPECT_EQ(journal.back(), "finish");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "complete world_meadow"), 1);
}

TEST_F(WorldLoaderTest, PersistentObjectsStayAndTheOldWorldGoes) {
    auto* keeper = platform::GameObject::Create("Keeper");
    // Keeper stands for an object marked persistent by its own code; the other names in the list
    // below come from the fixture's managers.
    platform::SceneManager::DontDestroyOnLoad(keeper);
    LoadAndWait("world_meadow");
    ASSERT_TRUE(Exists("Meadow Ground"));
    LoadAndWait("world_desert");
    EXPECT_TRUE(Exists("Desert Ground"));
    EXPECT_FALSE(Exists("Meadow Ground"));
    EXPECT_FALSE(Exists("Meadow World"));
    for (const char* kept : {"Keeper", "Managers", "Data", "World Loader", "Gameplay", "Player"})
        EXPECT_TRUE(Exists(kept)) << kept;
    EXPECT_EQ(DataManagerVXT::Ins(), data);
    EXPECT_EQ(loader->currentWorld(), World("world_desert"));
    // The same world again still reloads its scene.
    const platform::Handle<platform::GameObject> oldGround = platform::GameObject::Find("Desert Ground");
    // The id is copied now because the object will be gone after the reload. The handle then reads
    // as null, where a plain pointer would dangle. Looking up the name alone would not tell the
    // old ground from the new one.
    const auto oldId = oldGround->GetInstanceID();
    LoadAndWait("world_desert");
    EXPECT_TRUE(Exists("Desert Ground"));
    EXPECT_EQ(oldGround.Get(), nullptr) << "the old scene's ground is gone";
    EXPECT_NE(platform::GameObject::Find("Desert Ground")->GetInstanceID(), oldId) << "and a new one stands";
    EXPECT_EQ(Count("complete world_desert"), 2);
}

TEST_F(WorldLoaderTest, ALoadAskedForDuringAnotherIsIgnoredAndLogged) {
    platform::LogCapture log;
    loader->LoadWorld(World("world_meadow"), [this] { journal.push_back("finish meadow"); });
    rt->Run(3);
    loader->LoadWorld(World("world_desert"), [this] { journal.push_back("finish desert"); });
    EXPECT_TRUE(log.Contains("ignored 'world_desert'"));
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
    ASSERT_TRUE(rt->RunUntil([this] { return !loader->IsLoading(); }, 100));
    // If the second request were queued and not dropped, it would start in these extra frames and
    // change the counts below.
    rt->Run(40);
    EXPECT_EQ(loader->currentWorld(), World("world_meadow"));
    // A refused call must not raise the start event either, or listeners would wait for a
    // completion that does not come.
    EXPECT_EQ(Count("start"), 1);
    EXPECT_EQ(Count("complete world_meadow"), 1);
    EXPECT_EQ(Count("complete world_desert"), 0);
    EXPECT_EQ(Count("finish meadow"), 1);
    EXPECT_EQ(Count("finish desert"), 0);
    EXPECT_FALSE(Exists("Desert Ground"));
    // Once the first has ended, the next load is taken.
    LoadAndWait("world_desert");
    EXPECT_TRUE(Exists("Desert Ground"));
}

TEST_F(WorldLoaderTest, OnlyLoadsAfterTheFirstOpenAndCloseTheWorldChangeCover) {
    JournalScreen::journal = &journal;
    // The factory hands the screen over inactive, so it becomes visible only when it is opened.
    platform::ScreenTemplates::Register("GUI/LoadWorldGUIVXT", [] {
        auto* go = platform::GameObject::Create("LoadWorldGUIVXT");
        go->AddComponent<JournalScreen>();
        go->SetActive(false);
        return go;
    });
    LoadAndWait("world_meadow");
    EXPECT_EQ(Count("LoadWorldGUIVXT opened"), 0) << "the first load has the loading screen over it";
    EXPECT_EQ(Count("LoadWorldGUIVXT closed"), 0);

    journal.clear();
    loader->LoadWorld(World("world_desert"), nullptr);
    EXPECT_EQ(Count("LoadWorldGUIVXT opened"), 1) << "opened as the load starts";
    ASSERT_TRUE(rt->RunUntil([] { return Exists("Desert Ground"); }, 40));
    // The new scene already stands, but the cover stays up through the second wait and hides the
    // world until just before it is announced.
    EXPECT_EQ(Count("LoadWorldGUIVXT closed"), 0);
    ASSERT_TRUE(rt->RunUntil([this] { return !loader->IsLoading(); }, 40));
    // Closed before the announcement.
    const auto closed = std::find(journal.begin(), journal.end(), "LoadWorldGUIVXT closed");
    const auto complete = std::find(journal.begin(), journal.end(), "complete world_desert");
    ASSERT_NE(closed, journal.end());
    EXPECT_LT(closed, complete);
}

TEST_F(WorldLoaderTest, WithoutAPlayerTheLoadSkipsItsPlayerSteps) {
    // A second set of managers, without a player, replaces the registered ones.
    StartManagers(false);
    LoadData();
    journal.clear();
    LoadAndWait("world_meadow");
    // The full list is compared: no player entry may appear, while the camera step and the
    // callback still take place.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "complete world_meadow", "camera on", "finish"}));
}

TEST_F(WorldLoaderTest, AWorldWhoseSceneCannotLoadIsNotAnnounced) {
    platform::LogCapture log;
    // The world is in the list, so the load starts normally and fails only at the scene change. It
    // must still clear its loading state, or each later load would be refused as a second one.
    LoadAndWait("world_moon");  // its scene "Moon" is not in the build
    EXPECT_TRUE(log.Contains("the scene 'Moon' of world 'world_moon' could not be loaded"));
    EXPECT_EQ(Count("complete world_moon"), 0);
    EXPECT_EQ(Count("finish"), 0);
    EXPECT_FALSE(loader->IsInitialized());
    // The loader is free for the next load.
    LoadAndWait("world_meadow");
    EXPECT_TRUE(loader->IsInitialized());
}

TEST_F(WorldLoaderTest, AStoredSelectionThatNamesNoWorldGivesTheFirstWorldLogged) {
    struct Case {
        const char* stored;
        const char* expected;
        bool logged;
    };
    for (const Case& c : {Case{"world_desert", "world_desert", false},
                          Case{"world_gone", "world_meadow", true}, Case{"", "world_meadow", true}}) {
        SCOPED_TRACE(c.stored);
        platform::PlayerPrefs::SetString("selected_world_id", c.stored);
        // A new capture for each case, so a message logged for one stored id cannot satisfy the
        // check of the next.
        platform::LogCapture log;
        const auto world = WorldLoaderVXT::CurrentOrFirstWorld(data->Worlds().get());
        ASSERT_TRUE(world);
        EXPECT_EQ(world->ID, c.expected);
        EXPECT_EQ(log.Contains("names no world of the list"), c.logged);
    }
    platform::LogCapture log;
    EXPECT_EQ(WorldLoaderVXT::CurrentOrFirstWorld(nullptr), nullptr);
    ListWorldDataVXT empty;
    EXPECT_EQ(WorldLoaderVXT::CurrentOrFirstWorld(&empty), nullptr);
    // One error for the missing list and one for the list without worlds; both give null, which a
    // caller has to expect.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2u);
}

}  // namespace
}  // namespace play_flow::testing
