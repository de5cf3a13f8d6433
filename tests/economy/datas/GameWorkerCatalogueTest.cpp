// The game's own worker catalogue, as the playable world loads it: sound by the catalogue check, and paced
// as designed (about x4 per level, income near price / 60).

#include <set>
#include <string>

#include "economy/datas/WorkerContentCheck.h"
#include "economy/datas/WorldWorkersExtension.h"
#include "platform/content/Resources.h"
#include "play_flow/datas/ListWorldDataVXT.h"
#include "tests/framework/FrameworkFixture.h"

namespace economy::testing {
namespace {

// Loads the worlds list from the content root named by ZOV_CONTENT_DIR before each test and keeps
// it together with the "world_town" record. One test runs the content check over the whole list;
// the other two walk the conveyor and the lucky boxes of the town in list order and compare
// neighbouring prices. A changed price or income in the content can therefore fail here with no
// change in code.
class GameWorkerCatalogueTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        worlds = platform::Resources::Load<ListWorldDataVXT>("Datas/_List/Worlds");
        // A fatal failure in SetUp makes the framework skip the test body, so the tests use worlds
        // and town without checking them again.
        ASSERT_NE(worlds, nullptr);
        town = worlds->GetData("world_town");
        ASSERT_NE(town, nullptr);
    }
    std::shared_ptr<ListWorldDataVXT> worlds;
    std::shared_ptr<WorldDataVXT> town;
};

TEST_F(GameWorkerCatalogueTest, EveryPlayableWorldPassesTheCheck) {
    EXPECT_EQ(town->Name, "world_town") << "the scene the world loads";
    for (const auto& error : WorkerContentCheck::CheckWorlds(*worlds)) ADD_FAILURE() << error.what();
}

TEST_F(GameWorkerCatalogueTest, ConveyorClimbsAboutFourTimesPerLevel) {
    auto workers = WorldWorkersExtension::Workers(town.get());
    ASSERT_NE(workers, nullptr);
    ASSERT_GE(workers->Datas.size(), 14u);
    ASSERT_LE(workers->Datas.size(), 16u);
    int withVariants = 0, withSeasonal = 0;
    for (size_t i = 0; i < workers->Datas.size(); ++i) {
        const auto& data = workers->Datas[i];
        SCOPED_TRACE(data->ID);
        const double price = data->Price.ToDouble();
        // At a price of 600 the target is 600 / 60 = 10, so an income from about 9 to 11 passes.
        EXPECT_NEAR(data->Income.ToDouble() / (price / 60.0), 1.0, 0.1) << "income near price / 60";
        if (i > 0) {
            // After a price of 100 the next one must lie between 350 and 450.
            EXPECT_NEAR(price / workers->Datas[i - 1]->Price.ToDouble(), 4.0, 0.5);
        }
        for (const auto& variant : data->otherWorkers)
            EXPECT_NEAR(variant->Income.ToDouble() / (variant->Price.ToDouble() / 60.0), 1.0, 0.1)
                << variant->ID;
        withVariants += data->otherWorkers.empty() ? 0 : 1;
        withSeasonal += data->halloweenWorker ? 1 : 0;
    }
    EXPECT_GE(withVariants, 3);
    EXPECT_GE(withSeasonal, 3);
    // The starting money buys the first worker and nothing above it.
    EXPECT_TRUE(workers->Datas[0]->Price <= town->defaultMoney);
    EXPECT_TRUE(workers->Datas[1]->Price > town->defaultMoney);
}

TEST_F(GameWorkerCatalogueTest, ThreeLuckyBoxesByAscendingPrice) {
    auto luckys = WorldWorkersExtension::AllLuckys(town.get());
    ASSERT_NE(luckys, nullptr);
    ASSERT_EQ(luckys->Datas.size(), 3u);
    // A set, so a worker offered by more than one box counts once towards the six outcomes needed.
    std::set<std::string> outcomes;
    for (size_t i = 0; i < luckys->Datas.size(); ++i) {
        const auto& box = luckys->Datas[i];
        EXPECT_TRUE(box->IsLuckyBox()) << box->ID;
        EXPECT_GT(box->timeReady, 0.0f);
        if (i > 0) {
            // Strictly dearer: two boxes at the same price fail.
            EXPECT_TRUE(box->Price > luckys->Datas[i - 1]->Price);
        }
        for (const auto& entry : box->luckyWorkers) {
            EXPECT_GT(entry.Ratio, 0);
            outcomes.insert(entry.luckyWorker->ID);
        }
    }
    EXPECT_GE(outcomes.size(), 6u);
}

}  // namespace
}  // namespace economy::testing
