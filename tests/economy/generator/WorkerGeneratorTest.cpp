// The worker generator's choice (distribution by closeness to buying power, pity counters, lucky boxes) and
// its cadence, on the fixture ladder of eight workers priced 100 x 4^i.

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "economy/datas/WorldWorkersExtension.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "framework/extensions/Vector3Extension.h"
#include "framework/manager/ZOVEManager.h"
#include "platform/core/Time.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldManagerVXT.h"
#include "tests/economy/EconomyFixture.h"

namespace economy::testing {
namespace {

using platform::Vector3;

// Sets money, bought counts and pity limits, then checks what the worker generator picks and when
// it spawns. The tests of choice call Start, then Buy and Money, which need the world and list
// that Start fills in, and draw directly without letting time pass. The cadence tests place the
// two ends of the conveyor, run frames and read the spawns noted by the recording subclass. A
// limit of kNever, 2^30, is far above the number of draws made here, so a counter that keeps it
// does not come due.
constexpr int kNever = 1 << 30;

// Remembers every spawn: when, where and what it showed.
class RecordingGenerator : public WorkerGeneratorVXT {
  public:
    struct Spawned {
        float time;
        Vector3 at;
        std::string id;
    };
    // The real spawn runs first, because LastShown is read afterwards to learn what that spawn
    // showed. The ID is left empty when there is no shown record.
    WorkerVXT* SpawnWorker(const Vector3& initPosition) override {
        WorkerVXT* worker = WorkerGeneratorVXT::SpawnWorker(initPosition);
        spawns.push_back({platform::Time::time(), initPosition, LastShown() ? LastShown()->ID : ""});
        return worker;
    }
    std::vector<Spawned> spawns;
};

class WorkerGeneratorTest : public EconomyTest {
  protected:
    // The data loaded with the world selected, then a generator whose counters never fire and whose lucky
    // rate is the lowest, so each test switches on only what it measures.
    RecordingGenerator* Start(const std::string& worldId) {
        StartData(worldId);
        world = data->Worlds()->GetData(worldId);
        workers = WorldWorkersExtension::Workers(world.get());
        gen = platform::GameObject::Create("Generator")->AddComponent<RecordingGenerator>();
        gen->currentPity.MaxTry = gen->buyablePity.MaxTry = gen->nextPity.MaxTry = kNever;
        gen->luckyPity.MaxTry = kNever;
        // The generator raises a rate of 0 to 0.0001, so a world with boxes may still give a stray
        // one: about 1.2 in 12000 draws. Tests that need none at all use a world without boxes.
        gen->luckySpawnRate = 0.0f;
        return gen;
    }
    // Marks this one position and leaves the lower ones unbought; that is enough, since the
    // highest bought record is what counts.
    void Buy(int index) { workers->Datas[static_cast<size_t>(index)]->SetBoughtCount(1); }
    void Money(double amount) { world->SetMoney(ZOVExtension::BigNumber(amount)); }
    // Every draw also moves the pity counters, so the result of one draw can depend on those
    // before it. The ID is read without a null check, so the conveyor must not be empty.
    std::vector<std::string> Draw(int count) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i) ids.push_back(gen->GetRandomData()->ID);
        return ids;
    }

    std::shared_ptr<WorldDataVXT> world;
    std::shared_ptr<ListWorkerDataVXT> workers;
    RecordingGenerator* gen = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// The weighted pick

TEST(WorkerGeneratorWeights, FollowTheDistanceTable) {
    // d = -2 ... 6 at power 1: the expected worker is the likeliest, cheaper ones fall off slowly, dearer
    // fast.
    const std::array<float, 9> power1{0.667f, 1.0f, 2.0f, 1.0f, 0.5f, 0.333f, 0.25f, 0.167f, 0.143f};
    // The table is 2 / (|d| + 1) up to the expected worker, 1 / d for one to four places above it
    // and 1 / (d + 1) beyond. The array starts at d = -2, hence the index d + 2: the expected
    // worker, d = 0, is entry 2 with weight 2.
    for (int d = -2; d <= 6; ++d) {
        EXPECT_NEAR(WorkerGeneratorVXT::DistanceWeight(10 + d, 10, 1.0f), power1[static_cast<size_t>(d + 2)],
                    0.001f)
            << "d " << d;
        // A power of 0 or less is read as 1.
        EXPECT_FLOAT_EQ(WorkerGeneratorVXT::DistanceWeight(10 + d, 10, 0.0f),
                        WorkerGeneratorVXT::DistanceWeight(10 + d, 10, 1.0f));
        EXPECT_FLOAT_EQ(WorkerGeneratorVXT::DistanceWeight(10 + d, 10, -3.0f),
                        WorkerGeneratorVXT::DistanceWeight(10 + d, 10, 1.0f));
    }
    // The power divides only the four places above the expected one.
    EXPECT_FLOAT_EQ(WorkerGeneratorVXT::DistanceWeight(12, 10, 2.0f), 0.25f);
    EXPECT_FLOAT_EQ(WorkerGeneratorVXT::DistanceWeight(9, 10, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(WorkerGeneratorVXT::DistanceWeight(15, 10, 2.0f), 1.0f / 6.0f);
}

// One row of the distribution table. The weights are relative and need not add up to 1, as the
// test divides them by their sum.
struct BuyingPower {
    const char* name;
    const char* world;
    int bought;         // highest bought position; -1 for none
    bool useIncome;     // on the highest bought record (position 0 when none)
    int highestOffset;  // on the highest bought record
    double money;
    int nearest;
    std::array<double, 8> weights;  // by position, from the distance table
};

class GeneratorDistribution : public WorkerGeneratorTest,
                              public ::testing::WithParamInterface<BuyingPower> {};

TEST_P(GeneratorDistribution, DrawsMatchTheWeightsAroundTheBuyingPower) {
    const BuyingPower power = GetParam();
    Start(power.world);
    if (power.bought >= 0) Buy(power.bought);
    // The settings that apply are those of the highest bought record, and position 0 takes that
    // part when nothing is bought, so -1 becomes 0. It must be a reference: a copy would leave the
    // record the generator reads unchanged.
    auto& config = workers->Datas[static_cast<size_t>(std::max(power.bought, 0))]->SpawnConfigs;
    config.UseIncome = power.useIncome;
    config.HighestOffset = power.highestOffset;
    Money(power.money);

    constexpr int kDraws = 12000;
    std::map<std::string, int> counts;
    for (const auto& id : Draw(kDraws)) ++counts[id];
    // Read after the draws and without a call to CalculateConfigs, so this also shows that drawing
    // brings the index up to date.
    EXPECT_EQ(gen->NearestIndex(), power.nearest);
    double total = 0;
    for (double w : power.weights) total += w;
    // With nothing bought the weights add up to about 4.518, so position 0 is expected in 2 /
    // 4.518 = 44.3% of the draws. The margin of 0.015 is 180 draws in 12000. A worker that was not
    // drawn reads as 0 from the map.
    for (size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(counts[workers->Datas[i]->ID] / static_cast<double>(kDraws), power.weights[i] / total,
                    0.015)
            << "position " << i;
}

// The money rows sit just past a price: L5 costs 100 x 4^5 = 102400, so 102401 buys it, and L2
// costs 1600, so 1601 does. With 400, the price of L1, only L0 is affordable. The offset is
// subtracted from the highest bought position: 3 - 5 = -2 becomes 0, and 3 + 10 = 13 becomes 7. In
// MoneyForL5 position 6 is one place above, so its weight is 1 / 2, and position 7 gets 0.5 / 2 =
// 0.25.
INSTANTIATE_TEST_SUITE_P(
    Table, GeneratorDistribution,
    ::testing::Values(
        BuyingPower{"NothingBought",
                    "world_nolucky",
                    -1,
                    false,
                    0,
                    0,
                    0,
                    {2, 1, 0.5, 1.0 / 3, 0.25, 1.0 / 6, 1.0 / 7, 1.0 / 8}},
        BuyingPower{"HighestBought3",
                    "world_nolucky",
                    3,
                    false,
                    0,
                    0,
                    3,
                    {0.5, 2.0 / 3, 1, 2, 1, 0.5, 1.0 / 3, 0.25}},
        // Income weighting centres on what the money buys; L5's power 2 halves the places above it.
        BuyingPower{"MoneyForL5",
                    "world_nolucky",
                    -1,
                    true,
                    0,
                    102401,
                    5,
                    {1.0 / 3, 0.4, 0.5, 2.0 / 3, 1, 2, 0.5, 0.25}},
        BuyingPower{"MoneyForL2",
                    "world_nolucky",
                    1,
                    true,
                    0,
                    1601,
                    2,
                    {2.0 / 3, 1, 2, 1, 0.5, 1.0 / 3, 0.25, 1.0 / 6}},
        // A price equal to the money is not affordable.
        BuyingPower{"MoneyEqualToL1",
                    "world_nolucky",
                    -1,
                    true,
                    0,
                    400,
                    0,
                    {2, 1, 0.5, 1.0 / 3, 0.25, 1.0 / 6, 1.0 / 7, 1.0 / 8}},
        // The expected worker of a power of 0 weighs as with power 1.
        BuyingPower{"PowerZeroReadAsOne",
                    "world_zeropower",
                    -1,
                    false,
                    0,
                    0,
                    0,
                    {2, 1, 0.5, 1.0 / 3, 0.25, 1.0 / 6, 1.0 / 7, 1.0 / 8}},
        // An offset that reaches past either end of the list is clamped to it.
        BuyingPower{"OffsetPastTheBottom",
                    "world_nolucky",
                    3,
                    false,
                    5,
                    0,
                    0,
                    {2, 1, 0.5, 1.0 / 3, 0.25, 1.0 / 6, 1.0 / 7, 1.0 / 8}},
        BuyingPower{"OffsetPastTheTop",
                    "world_nolucky",
                    3,
                    false,
                    -10,
                    0,
                    7,
                    {0.25, 2.0 / 7, 1.0 / 3, 0.4, 0.5, 2.0 / 3, 1, 2}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(WorkerGeneratorTest, ConfigsFollowBoughtStateAndMoney) {
    Start("world_nolucky");
    Buy(7);
    Money(1601);
    gen->CalculateConfigs();
    EXPECT_EQ(gen->HighestBoughtIndex(), 7);
    // At the top of the list both next workers are the last record.
    ASSERT_EQ(gen->NextWorkers().size(), 2u);
    // The positions after 7 would be 8 and 9, past the end of a list of eight, so both entries
    // fall back to 7.
    EXPECT_EQ(gen->NextWorkers()[0]->ID, "ladder_7");
    EXPECT_EQ(gen->NextWorkers()[1]->ID, "ladder_7");
    // Income weighting off: the worker the money buys is the expected one.
    EXPECT_EQ(gen->CanBuyWorker()->ID, "ladder_7");
    workers->Datas[7]->SpawnConfigs.UseIncome = true;
    // The setting was changed after the last calculation, so the configs have to be worked out
    // again before they are read.
    gen->CalculateConfigs();
    EXPECT_EQ(gen->CanBuyWorker()->ID, "ladder_2");
    // With no money nothing is affordable, yet the answer is position 0 and not a negative index,
    // so callers can index the list with it.
    EXPECT_EQ(gen->CanBuyIndex(ZOVExtension::BigNumber::Zero), 0);
    EXPECT_EQ(gen->CanLuckyIndex(ZOVExtension::BigNumber::Zero), 0);
}

// ---------------------------------------------------------------------------------------------------------
// Pity counters

struct PityCase {
    const char* name;
    // A pointer to member, so that one test body can set the limit on whichever counter the row
    // names.
    PityTry WorkerGeneratorVXT::*counter;
    bool useIncome;
    std::vector<std::string> owed;
};

class GeneratorPity : public WorkerGeneratorTest, public ::testing::WithParamInterface<PityCase> {};

TEST_P(GeneratorPity, ForcesItsWorkerWithinMaxTry) {
    const PityCase pity = GetParam();
    Start("world_nolucky");
    Buy(3);
    // Decides which worker the buyable counter owes: L2, which 1601 buys, when income weighting is
    // on, or the expected L3 when it is off.
    workers->Datas[3]->SpawnConfigs.UseIncome = pity.useIncome;
    Money(1601);  // buys L2
    constexpr int kMaxTry = 3;
    (gen->*pity.counter).MaxTry = kMaxTry;

    int streak = 0, longest = 0, forced = 0;
    for (const auto& id : Draw(3000)) {
        if (std::find(pity.owed.begin(), pity.owed.end(), id) != pity.owed.end()) {
            // A hit straight after three misses is the latest the counter allows. With a limit of
            // 3 the fourth draw must give the owed worker, so the streak can reach 3 but not 4.
            forced += streak == kMaxTry ? 1 : 0;
            streak = 0;
        } else {
            longest = std::max(longest, ++streak);
        }
    }
    EXPECT_LE(longest, kMaxTry);
    EXPECT_GT(forced, 0) << "the counter had to step in";
}

// The Next row accepts two IDs because either of the two workers above the highest bought one
// settles that counter.
INSTANTIATE_TEST_SUITE_P(
    Counters, GeneratorPity,
    ::testing::Values(PityCase{"Current", &WorkerGeneratorVXT::currentPity, false, {"ladder_3"}},
                      PityCase{"BuyableWithIncome", &WorkerGeneratorVXT::buyablePity, true, {"ladder_2"}},
                      PityCase{"BuyableIsTheExpected", &WorkerGeneratorVXT::buyablePity, false, {"ladder_3"}},
                      PityCase{"Next", &WorkerGeneratorVXT::nextPity, false, {"ladder_4", "ladder_5"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(WorkerGeneratorTest, OwedWorkersComeOneAtATimeAndLeaveTheOtherCounts) {
    Start("world_nolucky");
    Buy(3);
    Money(1601);
    // The limit comes first and the count second, so all three counters start out due and the
    // draws below show the order in which they are served.
    gen->currentPity = {5, 5};
    gen->buyablePity = {100, 100};
    gen->nextPity = {100, 100};
    // The highest bought first; the other owed counters keep their counts for the next spawns.
    EXPECT_EQ(gen->GetRandomData()->ID, "ladder_3");
    EXPECT_EQ(gen->currentPity.tryCount, 0);
    EXPECT_EQ(gen->buyablePity.tryCount, 100);
    EXPECT_EQ(gen->nextPity.tryCount, 100);
    EXPECT_EQ(gen->GetRandomData()->ID, "ladder_3");  // the buyable worker is the expected one here
    EXPECT_EQ(gen->buyablePity.tryCount, 0);
    const auto next = gen->GetRandomData()->ID;
    EXPECT_TRUE(next == "ladder_4" || next == "ladder_5") << next;
    EXPECT_EQ(gen->nextPity.tryCount, 0);
    // The last draw gave ladder_4 or ladder_5, a miss for this counter, and still its count stays
    // at 0: a forced pick adds no miss to the other counters.
    EXPECT_EQ(gen->currentPity.tryCount, 0);
}

TEST_F(WorkerGeneratorTest, WithIncomeWeightingTheHighestBoughtPitySleeps) {
    Start("world_nolucky");
    Buy(3);
    workers->Datas[3]->SpawnConfigs.UseIncome = true;
    // A limit of 0 with a count of 7 would be due on every draw if the counter were active. After
    // 50 draws the count is neither reset nor raised, so the counter is left out altogether.
    gen->currentPity = {0, 7};
    for (int i = 0; i < 50; ++i) gen->GetRandomData();
    EXPECT_EQ(gen->currentPity.tryCount, 7);
}

// ---------------------------------------------------------------------------------------------------------
// Lucky boxes

bool IsLucky(const std::string& id) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The thin box is named separately because its ID lacks the prefix.
    return id.rfind("lucky_", 0) == 0 || id == "thin_box";
}

TEST_F(WorkerGeneratorTest, LuckyBoxesAppearAtTheirRate) {
    Start("world_ladder");
    gen->luckySpawnRate = 0.2f;
    const auto ids = Draw(6000);
    const auto lucky = std::count_if(ids.begin(), ids.end(), IsLucky);
    // The pity counter is still at kNever, so only the rate brings boxes here. The margin of 0.02
    // is 120 draws in 6000.
    EXPECT_NEAR(lucky / 6000.0, 0.2, 0.02);
}

TEST_F(WorkerGeneratorTest, LuckyPityBringsABoxEveryMaxTrySpawns) {
    Start("world_ladder");
    gen->luckyPity.MaxTry = 4;  // the rate is clamped up to 0.0001, so nearly every box is owed
    int sinceLast = 0, longest = 0, boxes = 0;
    for (const auto& id : Draw(400)) {
        if (IsLucky(id)) {
            ++boxes;
            sinceLast = 0;
        } else {
            longest = std::max(longest, ++sinceLast);
        }
    }
    // This limit counts the failed draw itself: with 4, three workers may pass and the fourth draw
    // becomes a box. The worker counters differ, as a limit of 3 lets three misses through before
    // the forced pick. At most three misses between boxes also means at least 400 / 4 = 100 boxes.
    EXPECT_LE(longest, 3);
    EXPECT_GE(boxes, 100);
    // A maximum of 0 or 1 makes every spawn a box, since a failed draw reaches it at once.
    for (int maxTry : {0, 1}) {
        gen->luckyPity = {maxTry, 0};
        const auto ids = Draw(20);
        EXPECT_EQ(std::count_if(ids.begin(), ids.end(), IsLucky), 20) << maxTry;
    }
}

TEST_F(WorkerGeneratorTest, TheMoneyPicksTheBox) {
    Start("world_ladder");
    // A limit of 0 turns each draw into a box, so a single draw per amount is enough to see which
    // one is chosen.
    gen->luckyPity.MaxTry = 0;
    // The step lies at 50000: having exactly that sum still gives lucky_0, and one more gives
    // lucky_1. With no money the lowest box is offered all the same.
    const std::vector<std::pair<double, std::string>> table{
        {0, "lucky_0"}, {500, "lucky_0"}, {50000, "lucky_0"}, {50001, "lucky_1"}, {1e9, "lucky_1"}};
    for (const auto& [money, box] : table) {
        Money(money);
        EXPECT_EQ(gen->GetRandomData()->ID, box) << money;
    }
}

TEST_F(WorkerGeneratorTest, NoBoxToOfferSkipsTheLuckyBranch) {
    // No lucky boxes at all.
    Start("world_nolucky");
    gen->luckyPity.MaxTry = 0;
    gen->luckySpawnRate = 1.0f;
    for (const auto& id : Draw(100)) EXPECT_FALSE(IsLucky(id)) << id;
    // Both the rate and the limit ask for a box on every draw. The count stays at 0, so a spawn
    // with no box to offer is not taken as a failed draw.
    EXPECT_EQ(gen->luckyPity.tryCount, 0);
}

TEST_F(WorkerGeneratorTest, BoxWithOneOutcomeIsNeverOffered) {
    Start("world_thinbox");
    gen->luckyPity.MaxTry = 0;
    Money(60001);  // would be the thin box
    // A cheaper box does not take the place of the thin one: at this sum no box comes at all. With
    // the money back at 0 lucky_0 appears, which shows that the branch itself is active in this
    // world.
    for (const auto& id : Draw(50)) EXPECT_FALSE(IsLucky(id)) << id;
    Money(0);
    EXPECT_EQ(gen->GetRandomData()->ID, "lucky_0");
}

TEST_F(WorkerGeneratorTest, EmptyConveyorSpawnsNothing) {
    Start("world_emptyconveyor");
    // Captured only after Start, so that messages from loading are not counted. The three calls
    // below share one error.
    platform::LogCapture log;
    EXPECT_EQ(gen->GetRandomData(), nullptr);
    EXPECT_EQ(gen->CreateWorker(), nullptr);
    EXPECT_EQ(gen->CreateWorker(), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u) << "reported once";
}

// ---------------------------------------------------------------------------------------------------------
// Start-up and cadence

class GeneratorCadence : public WorkerGeneratorTest {
  protected:
    void Place(RecordingGenerator* g) {
        auto* start = platform::GameObject::Create("Start")->transform();
        auto* end = platform::GameObject::Create("End")->transform();
        start->SetPosition({0, 0, 0});
        end->SetPosition({10, 0, 0});
        g->startPoint = platform::Handle<platform::Transform>(start);
        g->endPoint = platform::Handle<platform::Transform>(end);
        g->workerMoveSpeed = 2.0f;
        g->delaySpawnTime = 1.0f;
        // Start has already created the data, so the world can be handed over at once. Without
        // data this is skipped, and the test has to call HandOverWorld itself later.
        if (data) HandOverWorld();
    }
    // The generator starts once the world's manager has handed the world to the gameplay manager, which
    // the world manager does at its start when the data is in.
    void HandOverWorld() {
        // The gameplay manager is created first because it has to be there to receive the world.
        platform::GameObject::Create("Gameplay")->AddComponent<GameplayManagerVXT>();
        platform::GameObject::Create("World")->AddComponent<WorldManagerVXT>();
    }
};

TEST_F(GeneratorCadence, PrefillsTheConveyorThenSpawnsEveryDelay) {
    Start("world_ladder");
    Place(gen);
    const auto points = gen->PrefillPoints();
    // The spacing of 2 is the speed of 2 times the delay of 1 second, the distance a worker covers
    // between two spawns. The prefill leaves out the last point of the split.
    auto expected = ZOVExtension::Vector3Extension::Split({Vector3(0, 0, 0), Vector3(10, 0, 0)}, 2.0f);
    expected.pop_back();
    ASSERT_EQ(points, expected);
    ASSERT_GE(points.size(), 2u);

    ASSERT_TRUE(rt.RunUntil([&] { return gen->IsInitialized(); }, 200));
    ASSERT_EQ(gen->spawns.size(), points.size());
    constexpr float kFrame = 1.0f / 60.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(gen->spawns[i].at, points[i]);
        if (i > 0) {
            // Prefill spawns are 0.1 seconds apart. A spawn can happen only on a frame, hence the
            // tolerance of one frame.
            EXPECT_NEAR(gen->spawns[i].time - gen->spawns[i - 1].time, 0.1f, kFrame + 0.001f);
        }
    }
    EXPECT_EQ(gen->spawns[0].at, Vector3(0, 0, 0)) << "the first at the start point";

    const float prefillEnd = platform::Time::time();
    // Spawns fall at about 1, 2, 3 and 4 seconds after the prefill. Stopping at 4.5 keeps the
    // count at four even if each comes a few frames late.
    rt.RunUntil([&] { return platform::Time::time() > prefillEnd + 4.5f; });
    ASSERT_EQ(gen->spawns.size(), points.size() + 4);
    const auto& first = gen->spawns[points.size()];
    EXPECT_NEAR(first.time - prefillEnd, 1.0f, 2 * kFrame);
    EXPECT_EQ(first.at, Vector3(0, 0, 0));
    for (size_t i = points.size() + 1; i < gen->spawns.size(); ++i)
        EXPECT_NEAR(gen->spawns[i].time - gen->spawns[i - 1].time, 1.0f, 2 * kFrame);
    for (const auto& spawn : gen->spawns) EXPECT_FALSE(spawn.id.empty());
}

TEST_F(GeneratorCadence, PausedGameSpawnsNothing) {
    Start("world_ladder");
    Place(gen);
    ASSERT_TRUE(rt.RunUntil([&] { return gen->IsInitialized(); }, 200));
    const size_t before = gen->spawns.size();
    ZOVExtension::ZOVEManager::Ins()->Pause();
    rt.Run(300);  // five seconds of real time
    EXPECT_EQ(gen->spawns.size(), before);
    ZOVExtension::ZOVEManager::Ins()->UnPause();
    // 70 frames are about 1.17 seconds, longer than one delay of 1 second and shorter than two, so
    // exactly one worker is due.
    rt.Run(70);
    EXPECT_EQ(gen->spawns.size(), before + 1);
}

TEST_F(GeneratorCadence, WaitsForTheDataAndTheWorldsManagerBeforeTheFirstWorker) {
    // Start is not used here, so the selected world has to be stored before the data manager is
    // created and loads it.
    platform::PlayerPrefs::SetString("selected_world_id", "world_ladder");
    auto* early = platform::GameObject::Create("Generator")->AddComponent<RecordingGenerator>();
    Place(early);
    rt.Run(10);
    EXPECT_TRUE(early->spawns.empty());
    EXPECT_FALSE(early->IsInitialized());
    data = platform::GameObject::Create("DataManager")->AddComponent<DataManagerVXT>();
    ASSERT_TRUE(rt.RunUntil([&] { return data->IsLoaded(); }, 20));
    // The data alone must not start the generator, so it gets ten more frames in which to spawn by
    // mistake before the world is handed over.
    rt.Run(10);
    EXPECT_TRUE(early->spawns.empty()) << "no world manager has handed the world over yet";
    HandOverWorld();
    ASSERT_TRUE(rt.RunUntil([&] { return early->IsInitialized(); }, 200));
    EXPECT_FALSE(early->spawns.empty());
}

}  // namespace
}  // namespace economy::testing
