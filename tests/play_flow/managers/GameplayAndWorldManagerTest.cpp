// The world manager's hand-over at the start of a world scene, the gameplay manager's map set-up with the
// player's house and the rival bots' houses, the steal check, the refresh of the player's position, the
// play screens' actions, the player's death, and the gameplay manager's play time.

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "framework/manager/ZOVEManager.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Prefab.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/ScreenTemplates.h"
#include "play_flow/boosters/BoosterManagerVXT.h"
#include "play_flow/boosters/ShieldBoosterVXT.h"
#include "play_flow/datas/IWorkerCatalogue.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/IBotNameList.h"
#include "play_flow/managers/INoticeScreen.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "publisher/remote_config/RemoteConfigManager.h"
#include "tests/play_flow/PlayFlowFixture.h"
#include "ui_framework/gui/GUIController.h"

// Drives the world and gameplay managers frame by frame against stub houses, bots, screens and
// player, and checks both the end state and the order of events. A test sets the world's shape
// first (`housesPerWorld`, `botHouseNumb`, `configureWorld`), then builds or loads the world. Two
// signals mark its progress: `RoomManager()` is set once the world has been handed over, and
// `IsInitialized()` turns true once the bot houses are filled. Order is read from the shared
// `journal`, which the static events write to, or from the frames and times the stub houses
// record. The steal tests build on the same fixture and add a fixed delay and a list of timed
// decisions.
ZOV_REGISTER_COMPONENT(play_flow::testing::StubBot, "StubRivalBot");

namespace play_flow::testing {
namespace {

using platform::Time;
using test_support::FakeWorldHouse;

// The rival bots' name record.
class StubNames : public ZOVExtension::BaseData, public IBotNameList {
  public:
    // Hands out the public list itself, so a test fills `names` directly before the world is
    // built.
    const std::vector<std::string>& BotNames() const override { return names; }
    std::vector<std::string> names;
};

// A roster whose bot window holds `buyable` records.
class BotRoster : public ZOVExtension::BaseData, public IWorkerCatalogue {
  public:
    int HighestBoughtIndex() const override { return 0; }
    // The tests care only about how many records come back: a bot house given this list reports
    // its size as `buyableGiven`.
    std::vector<std::shared_ptr<ZOVExtension::BaseData>> BotBuyableWorkers() const override {
        return buyable;
    }
    std::vector<std::shared_ptr<ZOVExtension::BaseData>> buyable;
};

// A one-component bot prefab built from JSON. Its "type" string has to match the name `StubBot` is
// registered under at the top, or no stub bot could be made from it.
std::shared_ptr<platform::Prefab> BotTemplate() {
    return std::make_shared<platform::Prefab>(
        "Prefabs/RivalBot",
        platform::Json{{"name", "Rival Bot"},
                       {"components", {{{"type", "StubRivalBot"}, {"fields", platform::Json::object()}}}}});
}

// Fixture for tests that start from running managers and loaded data, with the camera reset and
// the map set-up written to `journal`. A test that calls `StartManagers` again gets fresh managers
// but keeps these two subscriptions, because the events are static.
class WorldHandOverTest : public PlayFlowTest {
  protected:
    void SetUp() override {
        StartManagers();
        LoadData();
        resets = PlayFlowCamera::OnResetAngle.Subscribe([this] { journal.push_back("camera angle reset"); });
        maps =
            GameplayManagerVXT::OnInitMap.Subscribe([this](WorldManagerVXT*) { journal.push_back("map"); });
    }
    // The events outlive the test and their handlers capture this fixture, so the tokens have to
    // go before the fixture does.
    void TearDown() override {
        resets.Release();
        maps.Release();
    }
    // Starts a load and runs up to 40 frames until the hand-over shows as a room manager. Bot
    // houses may still be filling when it returns, so tests that need them go on to wait for
    // `IsInitialized`. A room manager left from an earlier world would satisfy the wait too. A
    // failed assertion ends this helper but not its caller.
    void Load(const std::string& id) {
        loader->LoadWorld(World(id), nullptr);
        ASSERT_TRUE(rt->RunUntil([this] { return gameplay->RoomManager() != nullptr; }, 40));
    }
    std::vector<FakeWorldHouse*> Houses() const { return platform::FindObjectsOfType<FakeWorldHouse>(); }
    // Each world's houses journal their emptying and their player's set-up.
    void JournalHouses() {
        // The hook runs before the manager empties its houses, which is why the emptying itself
        // reaches the journal. Set it before the world is built. The cast relies on the world
        // being built with `FakeWorldHouse` objects only.
        configureWorld = [this](WorldManagerVXT& manager) {
            for (const auto& h : manager.houses) static_cast<FakeWorldHouse*>(h.Get())->journal = &journal;
        };
    }
    // A world record of its own (the test content's stays untouched) with the given lifetime earnings.
    std::shared_ptr<WorldDataVXT> OwnWorld(double earned) {
        // Assigned to `manager.data` in a test's hook, it takes the place of the loaded record, so
        // changing the earnings cannot leak into other tests.
        auto world = std::make_shared<WorldDataVXT>();
        world->ID = "world_meadow";
        world->SetTotalMoneyEarned(ZOVExtension::BigNumber(earned));
        return world;
    }
    // A snapshot by the kind a house has right now. Kinds change during the hand-over and the
    // fills, so call it again after running frames.
    std::vector<FakeWorldHouse*> HousesOf(HouseType type) const {
        std::vector<FakeWorldHouse*> out;
        for (FakeWorldHouse* h : Houses())
            if (h->type == type) out.push_back(h);
        return out;
    }

    platform::EventToken resets, maps;
};

TEST_F(WorldHandOverTest, TheDefaultWorldEmptiesEveryHouseFirstAndThePlayerGetsOneRestoredFromTheStore) {
    // The player's saved slots of the default world, in a store file written by an earlier run.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("zov-handover-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // Clears what an aborted run may have left: a failed assertion skips the removal at the end of
    // the test.
    std::filesystem::remove_all(dir);
    const auto file = dir / "prefs.sqlite";
    {
        // The inner block lets go of the writing store before the same file is opened again for
        // reading, so the values have to come back from disk.
        auto store = platform::PreferenceStore::OpenFile(file);
        store->SetString("slot_worker_id_world_meadow_a", "w_cook");
        store->SetString("slot_worker_id_world_meadow_c", "w_chef");
        store->SetString("slot_worker_id_world_desert_b", "w_miner");  // another world's slot
    }
    platform::PlayerPrefs::Install(platform::PreferenceStore::OpenFile(file));
    // `SetUp` loaded its data before this store was installed, so the managers start and load
    // afresh to see the saved slots.
    StartManagers();
    LoadData();
    housesPerWorld = 3;
    JournalHouses();
    loader->LoadWorld(WorldLoaderVXT::PlayedWorld(), nullptr);
    ASSERT_TRUE(rt->RunUntil([this] { return gameplay->RoomManager() != nullptr; }, 40));

    const auto houses = Houses();
    ASSERT_EQ(houses.size(), 3u);
    auto* mine = dynamic_cast<FakeWorldHouse*>(gameplay->PlayerHouse());
    ASSERT_NE(mine, nullptr);
    // Comparing with a one-element list proves two things at once: a single house is the player's,
    // and it is the one the gameplay manager reports.
    EXPECT_EQ(HousesOf(HouseType::Player), std::vector<FakeWorldHouse*>{mine});
    // Slots a, b and c in order. Slot b has no entry for the meadow and stays empty; the desert's
    // b must not fill it, so the world's id has to be part of the lookup.
    EXPECT_EQ(mine->restored, (std::vector<std::string>{"w_cook", "", "w_chef"}));
    EXPECT_EQ(mine->name, "YOUR HOUSE");
    // Every house (left over as a bot's) emptied before any of them was handed out.
    std::vector<std::string> expected;
    // For three houses this builds seven lines: three emptied, then the player's house, the
    // player's placing, the camera reset and the map.
    for (int i = 1; i <= 3; ++i) expected.push_back("Meadow House " + std::to_string(i) + " emptied");
    expected.push_back(mine->gameObject()->name() + " made the player's");
    expected.push_back("player placed at " + mine->startPoint.Get()->gameObject()->name());
    expected.push_back("camera angle reset");
    expected.push_back("map");
    // Only the journal's last entries are compared, so anything journaled before this load does
    // not matter, while an extra or misplaced step inside the hand-over does.
    EXPECT_EQ(
        std::vector<std::string>(journal.end() - static_cast<std::ptrdiff_t>(expected.size()), journal.end()),
        expected);
    EXPECT_EQ(player->transform()->position(), mine->startPoint.Get()->position());
    EXPECT_EQ(gameplay->RoomManager()->gameObject()->name(), "Meadow World");

    // Other tests share the installed store, so it is taken out first, and only then is the
    // directory with its file deleted.
    platform::PlayerPrefs::Install(nullptr);
    std::filesystem::remove_all(dir);
}

TEST_F(WorldHandOverTest, ThePlayersHouseIsARandomEmptyOneRepeatableFromTheSeed) {
    // The draw is uniform over the empty houses: over a few seeds every house comes up, and one seed always
    // gives the same house.
    std::set<std::string> seen;
    std::map<uint32_t, std::string> bySeed;
    housesPerWorld = 3;
    // Round 0 records which house each of the 12 seeds gives; round 1 must reproduce them one for
    // one.
    for (int round = 0; round < 2; ++round) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            // Seeding right before the world is built ties the draw to this seed alone, not to how
            // many random numbers earlier rounds used.
            platform::Random::Seed(seed);
            BuildWorld("Meadow");
            rt->Step();  // the world's first frame hands it over
            auto* mine = dynamic_cast<FakeWorldHouse*>(gameplay->PlayerHouse());
            ASSERT_NE(mine, nullptr);
            seen.insert(mine->gameObject()->name());
            if (round == 0)
                bySeed[seed] = mine->gameObject()->name();
            else
                EXPECT_EQ(bySeed[seed], mine->gameObject()->name()) << "seed " << seed;
            // The houses are destroyed as well as the manager's object. The following step lets
            // the removal take effect, so the next seed starts with no old houses to find.
            for (FakeWorldHouse* h : Houses()) platform::Destroy(h->gameObject());
            platform::Destroy(gameplay->RoomManager()->gameObject());
            rt->Step();
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Meadow House 1", "Meadow House 2", "Meadow House 3"}));
}

TEST_F(WorldHandOverTest, BotHousesAreFilledOneAfterAnotherThenTheGameIsReadyHalfASecondLater) {
    struct Case {
        int houses;
        int botHouses;
        int expectedBots;
    };
    // Fewer empty houses than bot houses: as many bots as empty houses; none at all: still ready, logged.
    for (const Case& c : {Case{5, 3, 3}, Case{3, 4, 2}, Case{1, 2, 0}, Case{0, 2, 0}}) {
        SCOPED_TRACE(std::to_string(c.houses) + " houses, " + std::to_string(c.botHouses) + " bot houses");
        StartManagers();
        LoadData();
        housesPerWorld = c.houses;
        botHouseNumb = c.botHouses;
        configureWorld = [](WorldManagerVXT& manager) {
            for (const auto& h : manager.houses) static_cast<FakeWorldHouse*>(h.Get())->botWorkers = 2;
        };
        platform::LogCapture log;
        Load("world_meadow");
        // Stands in as the start of the half-second wait in the cases without bots, where there is
        // no last fill to measure from.
        const float handedOver = Time::unscaledTime();
        EXPECT_EQ(log.Contains("has no empty house for the player"), c.houses == 0);
        ASSERT_TRUE(rt->RunUntil([this] { return gameplay->IsInitialized(); }, 60));

        auto bots = HousesOf(HouseType::Bot);
        ASSERT_EQ(static_cast<int>(bots.size()), c.expectedBots);
        // The scene search promises no fill order, so the houses are put in order of their start
        // before neighbours are compared.
        std::sort(bots.begin(), bots.end(),
                  [](FakeWorldHouse* a, FakeWorldHouse* b) { return a->fillStarted < b->fillStarted; });
        float last = handedOver;
        for (size_t i = 0; i < bots.size(); ++i) {
            EXPECT_EQ(bots[i]->workerFrames.size(), 2u);
            // The second worker's frame number is exactly one above the first's, so a fill neither
            // places both in one frame nor skips a frame.
            EXPECT_EQ(bots[i]->workerFrames[1], bots[i]->workerFrames[0] + 1) << "one worker per frame";
            if (i > 0) {
                EXPECT_GE(bots[i]->fillStarted, bots[i - 1]->fillEnded) << "one house at a time";
            }
            last = bots[i]->fillEndedAt;
        }
        // Ready on the first frame after half a second of real time (a frame to see the last fill end, and
        // one more when the clock's sum falls just short).
        EXPECT_GE(Time::unscaledTime() - last, WorldManagerVXT::kInitializedDelay - 1e-3f);
        EXPECT_LE(Time::unscaledTime() - last, WorldManagerVXT::kInitializedDelay + 0.31f);
        // The `max` covers the world without houses, where 0 - 1 - 0 would give -1.
        EXPECT_EQ(static_cast<int>(HousesOf(HouseType::Empty).size()),
                  std::max(0, c.houses - 1 - c.expectedBots));
    }
}

// The fills follow one another, so a fill that waited forever on a destroyed house would also hold
// up the next houses and keep the game from becoming ready.
TEST_F(WorldHandOverTest, AHouseDestroyedWhileItFillsEndsItsFillAndTheNextHouseFollows) {
    housesPerWorld = 4;
    botHouseNumb = 3;
    configureWorld = [](WorldManagerVXT& manager) {
        // Five workers at one a frame keep the house filling for several frames, so the
        // destruction below lands in the middle of its fill.
        for (const auto& h : manager.houses) static_cast<FakeWorldHouse*>(h.Get())->botWorkers = 5;
    };
    Load("world_meadow");
    ASSERT_TRUE(rt->RunUntil([this] { return !HousesOf(HouseType::Bot).empty(); }, 20));
    FakeWorldHouse* filling = HousesOf(HouseType::Bot).front();
    platform::Destroy(filling->gameObject());
    ASSERT_TRUE(rt->RunUntil([this] { return gameplay->IsInitialized(); }, 80));
    const auto bots = HousesOf(HouseType::Bot);
    // Three houses were due to be bots' and one is gone. The other two still receive their full
    // five workers, so the interrupted fill takes nothing from them.
    EXPECT_EQ(bots.size(), 2u);
    for (FakeWorldHouse* h : bots) EXPECT_EQ(h->workerFrames.size(), 5u);
}

TEST_F(WorldHandOverTest, EachBotHouseGetsASpawnedBotAtItsStartAndOneNameForBoth) {
    housesPerWorld = 4;
    botHouseNumb = 3;
    auto names = std::make_shared<StubNames>();
    // Two names for three bots: names must repeat, so the checks below ask for a known name shared
    // by bot and house, not for a different one per bot.
    names->names = {"Kel", "Rox"};
    auto roster = std::make_shared<BotRoster>();
    roster->buyable = {std::make_shared<ZOVExtension::BaseData>(),
                       std::make_shared<ZOVExtension::BaseData>()};
    auto world = OwnWorld(0);
    world->Workers = roster;
    configureWorld = [&](WorldManagerVXT& manager) {
        manager.botTemplate = BotTemplate();
        manager.nameData = names;
        manager.data = world;
    };
    Load("world_meadow");
    ASSERT_TRUE(rt->RunUntil([this] { return gameplay->IsInitialized(); }, 60));

    const auto bots = HousesOf(HouseType::Bot);
    ASSERT_EQ(bots.size(), 3u);
    std::set<StubBot*> distinct;
    for (FakeWorldHouse* house : bots) {
        auto* bot = dynamic_cast<StubBot*>(house->owner.Get());
        ASSERT_NE(bot, nullptr);
        distinct.insert(bot);
        // Belonging to the world's transform ties a bot to that world instead of to the managers,
        // which live on across worlds.
        EXPECT_EQ(bot->transform()->parent(), gameplay->RoomManager()->transform())
            << "pooled under the world";
        EXPECT_EQ(bot->transform()->position(), house->startPoint.Get()->position());
        EXPECT_EQ(bot->inits, 1);
        EXPECT_EQ(bot->house.Get(), house);
        EXPECT_FALSE(bot->name.empty());
        EXPECT_EQ(bot->name, house->name);
        EXPECT_TRUE(bot->name == "Kel" || bot->name == "Rox");
        EXPECT_EQ(house->buyableGiven, 2u);
        EXPECT_FALSE(bot->StealAllowed());
    }
    // One stub per house: a pool that handed the same bot out twice would leave fewer than three
    // here.
    EXPECT_EQ(distinct.size(), 3u);

    // Without a template or names (the rival bots come later) the houses still take their kind and fill.
    StartManagers();
    LoadData();
    // Without this the hook would give the second world the template, names and roster again, and
    // the bare case would not be tested.
    configureWorld = nullptr;
    Load("world_meadow");
    ASSERT_TRUE(rt->RunUntil([this] { return gameplay->IsInitialized(); }, 60));
    for (FakeWorldHouse* house : HousesOf(HouseType::Bot)) {
        EXPECT_EQ(house->owner.Get(), nullptr);
        EXPECT_TRUE(house->name.empty());
        EXPECT_EQ(house->workerFrames.size(), 1u);
    }
}

// A world of `bots` rival houses with spawned bots, the steal check on a fixed delay, and the decisions it
// announces with the game time of each.
class StealCheckTest : public WorldHandOverTest {
  protected:
    // Builds a world ready for the steal check. One house more than `bots` is made because the
    // player takes one. Bots may steal once lifetime earnings reach the threshold of 1000, so
    // `earned` decides whether stealing starts open or closed.
    void Start(int bots, int maxSteal, double earned, float delay = 3.0f) {
        housesPerWorld = bots + 1;
        botHouseNumb = bots;
        world = OwnWorld(earned);
        configureWorld = [this, maxSteal, delay](WorldManagerVXT& manager) {
            manager.botTemplate = BotTemplate();
            manager.data = world;
            manager.maxBotSteal = maxSteal;
            manager.stealThreshold = ZOVExtension::BigNumber(1000.0);
            // Equal bounds leave no room for a random delay, so firings can be checked against
            // exact times.
            manager.updateStealTimer.SetTime(delay, delay);
        };
        // Subscribed before the load, so a decision made while the bots are still being set up
        // would be recorded too.
        decisions =
            WorldManagerVXT::OnLetBotsSteal.Subscribe([this](const std::vector<platform::Component*>& h) {
                decided.push_back({Time::time(), h.size()});
            });
        Load("world_meadow");
        ASSERT_TRUE(rt->RunUntil([this] { return gameplay->IsInitialized(); }, 60));
    }
    // Reads the live `canSteal` flags, so a test can play a bot's return by clearing its flag and
    // the next call leaves that bot out.
    std::vector<StubBot*> Stealing() const {
        std::vector<StubBot*> out;
        for (FakeWorldHouse* h : HousesOf(HouseType::Bot))
            if (auto* bot = dynamic_cast<StubBot*>(h->owner.Get()); bot && bot->canSteal) out.push_back(bot);
        return out;
    }
    struct Decision {
        float at;
        size_t houses;
    };
    std::shared_ptr<WorldDataVXT> world;
    platform::EventToken decisions;
    std::vector<Decision> decided;
};

// After 60 s the 3 s timer's mark is long past, yet it must stand unchanged: the earnings are
// checked before the timer is touched.
TEST_F(StealCheckTest, BelowTheThresholdNoBotIsEverAllowedAndTheTimerIsLeftAlone) {
    Start(3, 2, 999.0);
    const float mark = gameplay->RoomManager()->updateStealTimer.nextTime;
    RunSeconds(60);
    EXPECT_TRUE(decided.empty());
    EXPECT_TRUE(Stealing().empty());
    for (FakeWorldHouse* h : HousesOf(HouseType::Bot)) EXPECT_EQ(h->barrierLocks, 0);
    EXPECT_EQ(gameplay->RoomManager()->updateStealTimer.nextTime, mark) << "not consulted";

    // Earnings that reach it through the world's income open stealing at the next frame, on the old mark.
    world->Get(ZOVExtension::BigNumber(1.0), 1);
    // 999 + 1 is exactly 1000, so reaching the threshold is enough. The mark has already passed,
    // so a single frame decides, and two of the three bots may steal.
    rt->Step();
    ASSERT_EQ(decided.size(), 1u);
    EXPECT_EQ(Stealing().size(), 2u);
}

TEST_F(StealCheckTest, AtMostTheWorldsMaximumStealAndEachOfTheirBarriersLocks) {
    struct Case {
        int bots;
        int maxSteal;
        size_t expected;
    };
    // The group is the smaller of bots and maximum: 3 and 2 give 2, 2 and 5 give 2. A maximum of 0
    // must bring neither an announcement nor a log line, instead of an announcement of an empty
    // group.
    for (const Case& c : {Case{3, 2, 2}, Case{2, 5, 2}, Case{3, 1, 1}, Case{3, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.maxSteal) + " of " + std::to_string(c.bots));
        StartManagers();
        LoadData();
        // The list belongs to the fixture and would otherwise carry the previous case's decision
        // into this count.
        decided.clear();
        platform::LogCapture log;
        Start(c.bots, c.maxSteal, 5000.0);
        // The firing during the bots' set-up found no bot house yet; the next one, 3 s later, decides.
        RunSeconds(4);
        const auto stealing = Stealing();
        EXPECT_EQ(stealing.size(), c.expected);
        EXPECT_EQ(std::set<StubBot*>(stealing.begin(), stealing.end()).size(), c.expected) << "distinct bots";
        for (FakeWorldHouse* h : HousesOf(HouseType::Bot)) {
            const auto* bot = dynamic_cast<StubBot*>(h->owner.Get());
            ASSERT_NE(bot, nullptr);
            EXPECT_EQ(h->barrierLocks, bot->canSteal ? 1 : 0) << "a stealing bot's own house stays shut";
        }
        EXPECT_EQ(decided.size(), c.expected ? 1u : 0u);
        EXPECT_EQ(log.Contains("World manager: " + std::to_string(c.expected) + " rival bot(s) may steal"),
                  c.expected > 0);
    }
}

// Timeline from the first decision: 4 s covers the firing at 3, another 2.5 s (6.5) the one at 6,
// and another 4 s (10.5) the one at 9, which finds no bot out and picks a new group.
TEST_F(StealCheckTest, WhileABotMayStillStealEveryFiringOnlyRestartsTheTimer) {
    Start(3, 2, 5000.0);
    ASSERT_TRUE(rt->RunUntil([this] { return !decided.empty(); }, 60));
    const float first = decided[0].at;
    // The timer fires at first + 3 and first + 6 with both bots still out: no new group.
    RunSeconds(4);
    EXPECT_EQ(decided.size(), 1u);
    Stealing()[0]->canSteal = false;
    RunSeconds(2.5);
    EXPECT_EQ(decided.size(), 1u) << "one bot is still out";
    for (StubBot* bot : Stealing()) bot->canSteal = false;
    // Both came home after the firing at first + 6, which restarted the timer to first + 9.
    RunSeconds(4);
    ASSERT_EQ(decided.size(), 2u);
    // Three delays of 3 s, each firing on the first frame strictly past its mark (up to a frame late).
    EXPECT_GE(decided[1].at - first, 9.0f - 1e-3f);
    // Lateness adds up, since each delay starts from the frame that noticed the last one: three
    // firings, each up to one 0.1 s frame late.
    EXPECT_LE(decided[1].at - first, 9.0f + 3 * 0.1f + 1e-3f);
    EXPECT_EQ(Stealing().size(), 2u);
}

// A bad count falls back to 0. A bad delay is replaced as a pair: with -4 and 9 the valid 9 is
// dropped too, and 20 to 40 applies.
TEST_F(WorldHandOverTest, SceneValuesOutOfTheirRangeAreIgnoredLoggedOnceAndTheDefaultsKept) {
    struct Case {
        const char* name;
        int botHouses, maxSteal;
        float low, high;
        const char* logged;
        int expectBotHouses, expectMaxSteal;
        float expectLow, expectHigh;
    };
    for (const Case& c : {
             Case{"sound values", 2, 1, 5, 9, nullptr, 2, 1, 5, 9},
             Case{"negative bot houses", -1, 1, 5, 9, "botHouseNumb -1 ignored", 0, 1, 5, 9},
             Case{"negative stealing bots", 2, -3, 5, 9, "maxBotSteal -3 ignored", 2, 0, 5, 9},
             Case{"zero delay", 2, 1, 0, 0, "steal delay", 2, 1, 20, 40},
             Case{"negative delay", 2, 1, -4, 9, "steal delay", 2, 1, 20, 40},
             Case{"reversed delay", 2, 1, 9, 5, "steal delay", 2, 1, 20, 40},
         }) {
        SCOPED_TRACE(c.name);
        platform::LogCapture log;
        housesPerWorld = 1;  // the player's
        botHouseNumb = c.botHouses;
        configureWorld = [&c](WorldManagerVXT& manager) {
            manager.maxBotSteal = c.maxSteal;
            manager.updateStealTimer.SetTime(c.low, c.high);
        };
        BuildWorld("Odd");
        // Several frames, so that a check repeated on each frame would show up as more than one
        // warning.
        rt->Run(3);
        // The previous case's manager is destroyed at the end of the loop, so the last one found
        // is this case's.
        auto* manager = platform::FindObjectsOfType<WorldManagerVXT>().back();
        EXPECT_EQ(manager->botHouseNumb, c.expectBotHouses);
        EXPECT_EQ(manager->maxBotSteal, c.expectMaxSteal);
        EXPECT_FLOAT_EQ(manager->updateStealTimer.TimeDelayMin(), c.expectLow);
        EXPECT_FLOAT_EQ(manager->updateStealTimer.TimeDelayMax(), c.expectHigh);
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        platform::Destroy(manager->gameObject());
        rt->Step();
    }
}

TEST_F(WorldHandOverTest, AWorldThatGoesLeavesNoManagerOrHouseBehind) {
    housesPerWorld = 2;
    Load("world_meadow");
    ASSERT_NE(gameplay->PlayerHouse(), nullptr);
    platform::Destroy(dynamic_cast<FakeWorldHouse*>(gameplay->PlayerHouse())->gameObject());
    rt->Step();
    // The house can go while the world stays: the player's house then reads as null, not as a
    // dangling pointer, and the room manager is untouched.
    EXPECT_EQ(gameplay->PlayerHouse(), nullptr);
    EXPECT_NE(gameplay->RoomManager(), nullptr);

    // The world's manager going (its scene unloading) leaves none behind either, and the next world
    // replaces both.
    platform::Destroy(gameplay->RoomManager()->gameObject());
    rt->Step();
    EXPECT_EQ(gameplay->RoomManager(), nullptr);
    gameplay->RefreshPosition();  // nothing to reach for
    // The first load may still be finishing although its world was already handed over, so the
    // next one is requested only when the loader is idle.
    ASSERT_TRUE(rt->RunUntil([this] { return !loader->IsLoading(); }, 40));
    loader->LoadWorld(World("world_desert"), nullptr);
    ASSERT_TRUE(rt->RunUntil([this] { return gameplay->RoomManager() != nullptr; }, 40));
    EXPECT_EQ(gameplay->RoomManager()->gameObject()->name(), "Desert World");
    ASSERT_NE(gameplay->PlayerHouse(), nullptr);
    // Money coming in after the old manager went reaches only the live one.
    World("world_desert")->Get(ZOVExtension::BigNumber(10.0), 1);
    rt->Step();
}

// Managers are restarted here without `LoadData`, which undoes the loading done in `SetUp`. The
// houses must not be emptied, and the game must not become ready in later frames either.
TEST_F(WorldHandOverTest, AWorldSceneThatStartsBeforeTheDataDoesNothing) {
    // A world scene built while the data manager is still loading hands nothing over.
    StartManagers();
    housesPerWorld = 2;
    BuildWorld("Early");
    rt->Step();
    EXPECT_EQ(gameplay->RoomManager(), nullptr);
    for (FakeWorldHouse* h : Houses()) EXPECT_EQ(h->emptied, 0);
    rt->Run(20);
    EXPECT_FALSE(gameplay->IsInitialized());
}

TEST_F(WorldHandOverTest, ResetPlayerParentBringsThePlayerBackUnderTheGameplayManager) {
    auto* elsewhere = platform::GameObject::Create("Elsewhere");
    player->transform()->SetParent(elsewhere->transform());
    gameplay->ResetPlayerParent();
    EXPECT_EQ(player->transform()->parent(), gameplay->transform());
}

// The toast as the application manager fills it: keeps the last text.
class NoticeProbe : public ZOVExtension::GUI::BaseGUI, public INoticeScreen {
  public:
    void SetContent(const std::string& content) override { text = content; }
    std::string text;
};

TEST_F(WorldHandOverTest, RefreshPositionTakesThePlayerHomeUnlessItCarriesAWorker) {
    // The screen is registered with its "GUI/" folder but fetched below by the bare name. The
    // template is kept inactive until it is shown.
    platform::ScreenTemplates::Register("GUI/NotifyGUIVXT", [] {
        auto* go = platform::GameObject::Create("NotifyGUIVXT");
        go->AddComponent<NoticeProbe>();
        go->SetActive(false);
        return go;
    });
    Child<AppManagerVXT>(gameplay->transform()->parent()->gameObject(), "App")->SetEnabled(false);
    const platform::Vector3 away(40.0f, 0.0f, 40.0f);

    // Before the first world has handed out its houses there is no home to go back to.
    player->transform()->SetPosition(away);
    journal.clear();
    gameplay->RefreshPosition();
    EXPECT_EQ(player->transform()->position(), away);
    EXPECT_TRUE(journal.empty());

    housesPerWorld = 3;
    Load("world_meadow");
    auto* home = dynamic_cast<FakeWorldHouse*>(gameplay->PlayerHouse());
    ASSERT_NE(home, nullptr);
    player->transform()->SetPosition(away);
    // The load itself placed the player and reset the camera; clearing here leaves only what the
    // refresh does.
    journal.clear();
    gameplay->RefreshPosition();
    EXPECT_EQ(player->transform()->position(), home->startPoint.Get()->position());
    EXPECT_EQ(journal,
              (std::vector<std::string>{"player placed at " + home->startPoint.Get()->gameObject()->name(),
                                        "camera angle reset"}));

    // Carrying a worker: refused with the notice, and nothing moves.
    player->carrying = true;
    player->transform()->SetPosition(away);
    journal.clear();
    gameplay->RefreshPosition();
    EXPECT_EQ(player->transform()->position(), away);
    EXPECT_TRUE(journal.empty());
    auto* notice = dynamic_cast<NoticeProbe*>(
        ZOVExtension::GUI::GUIController::Ins()->GetGUI<ZOVExtension::GUI::BaseGUI>("", "NotifyGUIVXT"));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text, "Cant reset position!");

    // Once the house has gone with its world, the refresh does nothing rather than reach for it.
    player->carrying = false;
    platform::Destroy(home->gameObject());
    rt->Step();
    journal.clear();
    gameplay->RefreshPosition();
    EXPECT_EQ(player->transform()->position(), away);
    EXPECT_TRUE(journal.empty());
    // Templates are registered globally, so they are removed here to keep them from the next test.
    platform::ScreenTemplates::Clear();
}

TEST_F(WorldHandOverTest, ThePlayersDeathIsLoggedSentAndOpensItsScreenTwoSecondsOfRealTimeLater) {
    for (const char* name : {"ReviveGUIVXT", "RipGUIVXT"})
        platform::ScreenTemplates::Register(std::string("GUI/") + name, [] {
            auto* go = platform::GameObject::Create("screen");
            go->AddComponent<JournalScreen>();
            go->SetActive(false);
            return go;
        });
    JournalScreen::journal = &journal;
    Spawn<API::RemoteConfig::RemoteConfigManager>("Remote Config");
    Spawn<API::LogEvent::AnalyticsLogger>("Analytics");
    rt->Run(20);  // remote configuration fetched: events go out at once

    struct Case {
        const char* location;
        const char* ground;
        bool canRevive;
        const char* logged;
        const char* sentLocation;
        const char* sentGround;
        const char* screen;
    };
    // Empty places become "unknown" in both the log and the event. A ground's name is logged as
    // written but sent in lower case with underscores ("Hot Rocks", "hot_rocks"), while the
    // location goes out unchanged. `canRevive` picks the screen.
    for (const Case& c : {
             Case{"", "", true, "Player die unknown - unknown", "unknown", "unknown", "ReviveGUIVXT"},
             Case{"Police", "Hot Rocks", false, "Player die Police - Hot Rocks", "Police", "hot_rocks",
                  "RipGUIVXT"},
         }) {
        SCOPED_TRACE(c.logged);
        journal.clear();
        analytics->events.clear();
        player->ground = c.ground;
        platform::LogCapture log;
        // With game time held, a delay counted in game time would never end, so the screen opening
        // at all shows that it runs on real time.
        ZOVExtension::ZOVEManager::Ins()->Pause();  // the screen waits on real time
        player->OnDie.Invoke(c.location, c.canRevive);
        EXPECT_TRUE(log.Contains(c.logged));
        rt->Step();
        std::vector<std::string> sent;
        for (const auto& e : analytics->events)
            if (e.name == "player_die")
                for (const auto& p : e.parameters)
                    sent.push_back(p.name + "=" + std::get<std::string>(p.value));
        // Names and values are flattened into one list, so a second `player_die` event or an extra
        // parameter would fail as well.
        EXPECT_EQ(sent, (std::vector<std::string>{std::string("location=") + c.sentLocation,
                                                  std::string("last_stand_ground=") + c.sentGround}));
        // At 0.1 s a frame, the step above and these 17 make 1.8 s, just short of the delay; the 4
        // that follow reach 2.2 s.
        rt->Run(17);
        EXPECT_FALSE(Journaled(std::string(c.screen) + " opened")) << "not before 2 s";
        rt->Run(4);
        EXPECT_EQ(journal, std::vector<std::string>{std::string(c.screen) + " opened"});
        ZOVExtension::ZOVEManager::Ins()->UnPause();
    }
    // The pointer is static and aims at this fixture's journal, so it is cleared before the
    // fixture goes.
    JournalScreen::journal = nullptr;
    platform::ScreenTemplates::Clear();
}

TEST_F(WorldHandOverTest, ReplayResetsTheMapObjectsAndReviveUsesTheShieldBooster) {
    int replays = 0;
    auto token = GameplayManagerVXT::OnReplay.Subscribe([&] { ++replays; });
    gameplay->Replay();
    EXPECT_EQ(replays, 1);

    // Without its shield record, or without the booster manager, a revive says so and changes nothing.
    auto shield = std::make_shared<ShieldBoosterVXT>();
    shield->ID = "booster_shield";
    shield->TimeUse = 5;
    // In the first pass both the record and the manager are missing, and the record's message must
    // appear. In the second only the manager is missing.
    for (const bool withShield : {false, true}) {
        gameplay->boosterShield = withShield ? shield : nullptr;
        platform::LogCapture log;
        gameplay->Revive();
        EXPECT_TRUE(log.Contains(withShield ? "no booster manager to revive with"
                                            : "no shield booster to revive with"));
        EXPECT_FALSE(player->shield);
    }

    auto* boosters = Child<BoosterManagerVXT>(gameplay->gameObject(), "Boosters");
    std::vector<std::string> states;
    auto stateToken =
        BoosterManagerVXT::OnUpdateBoosterState.Subscribe([&](const std::shared_ptr<BoosterVXT>& b, bool on) {
            states.push_back(b->ID + (on ? " on" : " off"));
        });
    gameplay->Revive();
    EXPECT_TRUE(player->shield);
    EXPECT_TRUE(boosters->IsBoosting(*shield));
    // The shield lasts 5 s (`TimeUse`); the extra 0.1 s gives the booster manager a frame past the
    // end to switch it off.
    RunSeconds(5.1);
    EXPECT_FALSE(player->shield);
    EXPECT_EQ(states, (std::vector<std::string>{"booster_shield on", "booster_shield off"}));
}

TEST_F(WorldHandOverTest, PlayTimeCountsSecondsOfGameTimeAndStopsWhileTimeIsHeld) {
    std::vector<float> announced;
    auto token = GameplayManagerVXT::OnUpdatePlayTime.Subscribe([&](float s) { announced.push_back(s); });
    // Frames run during set-up may already have counted a fraction of a second, so the fractional
    // time is compared as a difference from here.
    const float from = gameplay->playTime;
    RunSeconds(3.05);
    EXPECT_EQ(gameplay->PlayTime(), 3);
    EXPECT_EQ(platform::PlayerPrefs::GetInt("play_time", -1), 3);
    // One announcement per whole second: 3.05 s gives 1, 2 and 3, not one for each frame. The
    // saved value and the day's count agree with the last.
    EXPECT_EQ(announced, (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(gameplay->TimeDay, 3);
    EXPECT_NEAR(gameplay->playTime - from, 3.05f, 0.11f);

    ZOVExtension::ZOVEManager::Ins()->Pause();
    rt->Run(30);  // three seconds of real time
    EXPECT_EQ(gameplay->PlayTime(), 3);
    EXPECT_NEAR(gameplay->playTime - from, 3.05f, 0.11f);
    ZOVExtension::ZOVEManager::Ins()->UnPause();
    RunSeconds(1.0);
    // The fraction kept from before the pause carries on: about 3.05 s plus 1 s passes 4, and the
    // three paused seconds add nothing.
    EXPECT_EQ(gameplay->PlayTime(), 4);
}

}  // namespace
}  // namespace play_flow::testing
