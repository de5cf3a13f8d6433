// The catalogue check: each broken rule in a fixture world gives one error naming the file and the field.

#include <string>
#include <vector>

#include "economy/datas/WorkerContentCheck.h"
#include "platform/core/Log.h"
#include "play_flow/datas/ListWorldDataVXT.h"
#include "tests/economy/EconomyFixture.h"

namespace economy::testing {
namespace {

// One row of the table below. The world is the part after "#" in its "Datas/Worlds" path and also
// becomes the test's name suffix, so it must be unique and hold only letters, digits or
// underscores.
struct BrokenRule {
    const char* world;
    const char* file;
    const char* field;
};

class WorkerContentCheckTest : public EconomyTest, public ::testing::WithParamInterface<BrokenRule> {};

TEST_P(WorkerContentCheckTest, NamesTheFileAndFieldOfTheFault) {
    const BrokenRule rule = GetParam();
    auto world = platform::Resources::Load<WorldDataVXT>(std::string("Datas/Worlds#") + rule.world);
    ASSERT_NE(world, nullptr);
    // Capturing starts after the load and before the check, so the messages searched below come
    // from the check and not from loading the world.
    platform::LogCapture log;
    const auto errors = WorkerContentCheck::CheckWorld(*world);
    // An assertion, not an expectation: the lines below index errors[0], which an empty result
    // does not have. With several errors the first one is printed.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.front().what());
    EXPECT_EQ(errors[0].file(), rule.file);
    EXPECT_EQ(errors[0].field(), rule.field);
    EXPECT_TRUE(log.Contains(errors[0].what())) << "each fault is logged as it is found";
}

// The file expected is the one holding the faulty value, often a list or a worker record; only
// WrongType names the world itself.
INSTANTIATE_TEST_SUITE_P(Rules, WorkerContentCheckTest,
                         ::testing::Values(BrokenRule{"EmptyConveyor", "Datas/_List/EmptyConveyor", "Datas"},
                                           BrokenRule{"NoLucky", "Datas/_List/EmptyLuckys", "Datas"},
                                           BrokenRule{"ZeroPower", "Datas/Workers#Zero",
                                                      "SpawnConfigs.DistancePower"},
                                           BrokenRule{"ManyVariants", "Datas/Workers#Many", "otherWorkers"},
                                           BrokenRule{"ThinBox", "Datas/Workers#Thin", "luckyWorkers"},
                                           BrokenRule{"WrongType", "Datas/Worlds#WrongType", "Workers"},
                                           BrokenRule{"FlatPrice", "Datas/Workers#Flat", "Price"},
                                           BrokenRule{"IdleWorker", "Datas/Workers#Idle", "Income"},
                                           BrokenRule{"CheapVariant", "Datas/Workers#CheapRare", "Price"},
                                           BrokenRule{"DearVariant", "Datas/Workers#DearNight", "Price"}),
                         [](const auto& p) { return std::string(p.param.world); });

TEST_F(EconomyTest, SoundCatalogueHasNoFaultAndWorldsComingSoonAreLeftOut) {
    auto ladder = platform::Resources::Load<WorldDataVXT>("Datas/Worlds#Ladder");
    ASSERT_NE(ladder, nullptr);
    EXPECT_TRUE(WorkerContentCheck::CheckWorld(*ladder).empty());
    auto worlds = platform::Resources::Load<ListWorldDataVXT>("Datas/_List/Worlds");
    ASSERT_NE(worlds, nullptr);
    // The ten broken worlds, one fault each; the world coming soon has no catalogue and is not checked.
    EXPECT_EQ(WorkerContentCheck::CheckWorlds(*worlds).size(), 10u);
}

TEST_F(EconomyTest, PositionsAndSlotLookupAreChecked) {
    // The edits below reach this world because List returns the same list objects it refers to.
    auto ladder = platform::Resources::Load<WorldDataVXT>("Datas/Worlds#Ladder");
    auto workers = List("Ladder");
    auto all = List("Everything");
    // Position 3 now holds L4 and position 4 holds L3. Both indexes disagree with their positions,
    // and L3 also costs less than the record before it, so one swap gives three faults.
    std::swap(workers->Datas[3], workers->Datas[4]);
    // The fault for a record that the slot lookup misses names the list, not L1.
    all->Datas.erase(all->Datas.begin() + 1);  // L1
    workers->Datas[0]->SpawnConfigs.HighestOffset = 2;
    std::vector<std::string> found;
    for (const auto& error : WorkerContentCheck::CheckWorld(*ladder))
        found.push_back(error.file() + " " + error.field());
    // The comparison is exact, so it fixes the order too: faults of the records come in conveyor
    // order, Index before Price within L3, and the lookup fault comes last.
    EXPECT_EQ(found, (std::vector<std::string>{"Datas/Workers#L0 SpawnConfigs.HighestOffset",
                                               "Datas/Workers#L4 Index", "Datas/Workers#L3 Index",
                                               "Datas/Workers#L3 Price", "Datas/_List/Everything Datas"}));
}

}  // namespace
}  // namespace economy::testing
