// The game's own worker catalogue, as the playable world loads it: sound by the catalogue check, and paced
// as designed. The town's ladder: level n costs 60 x 3^n and every worker earns 2 x (price / 60)^0.95 a
// second, so each level costs three times the one below and earns 3^0.95 (about 2.84) times as much, and a
// worker's payback (price / income) grows 5.6 % a level, from 30 s for the first worker.

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "economy/datas/WorkerContentCheck.h"
#include "economy/datas/WorldWorkersExtension.h"
#include "platform/content/Resources.h"
#include "play_flow/datas/ListWorldDataVXT.h"
#include "tests/framework/FrameworkFixture.h"

namespace economy::testing {
namespace {

using ZOVExtension::BigNumber;

constexpr double kFirstPrice = 60.0;
constexpr double kPriceStep = 3.0;
constexpr double kFirstIncome = 2.0;
constexpr double kIncomePower = 0.95;

double LadderPrice(size_t level) {
    return kFirstPrice * std::pow(kPriceStep, static_cast<double>(level));
}
double IncomeFor(const BigNumber& price) {
    return kFirstIncome * std::pow(price.ToDouble() / kFirstPrice, kIncomePower);
}

class GameWorkerCatalogueTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        worlds = platform::Resources::Load<ListWorldDataVXT>("Datas/_List/Worlds");
        ASSERT_NE(worlds, nullptr);
        town = worlds->GetData("world_town");
        ASSERT_NE(town, nullptr);
        workers = WorldWorkersExtension::Workers(town.get());
        all = WorldWorkersExtension::AllWorkers(town.get());
        luckys = WorldWorkersExtension::AllLuckys(town.get());
        ASSERT_TRUE(workers && all && luckys);
    }
    // The rare and seasonal variants of a conveyor record.
    static std::vector<std::shared_ptr<WorkerDataVXT>> Variants(const WorkerDataVXT& data) {
        std::vector<std::shared_ptr<WorkerDataVXT>> out(data.otherWorkers.begin(), data.otherWorkers.end());
        if (data.halloweenWorker) out.push_back(data.halloweenWorker);
        return out;
    }
    // The record AllWorkers finds under the ID (what a saved slot brings back), or none.
    bool Listed(const std::shared_ptr<WorkerDataVXT>& data) const {
        return data && all->GetData(data->ID) == data;
    }
    std::shared_ptr<ListWorldDataVXT> worlds;
    std::shared_ptr<WorldDataVXT> town;
    std::shared_ptr<ListWorkerDataVXT> workers, all, luckys;
};

TEST_F(GameWorkerCatalogueTest, EveryPlayableWorldPassesTheCheck) {
    EXPECT_EQ(town->Name, "world_town") << "the scene the world loads";
    for (const auto& error : WorkerContentCheck::CheckWorlds(*worlds)) ADD_FAILURE() << error.what();
}

TEST_F(GameWorkerCatalogueTest, TheLadderRisesByItsFormulaAndEveryWorkerEarnsByItsPrice) {
    ASSERT_GE(workers->Datas.size(), 40u);
    for (size_t i = 0; i < workers->Datas.size(); ++i) {
        const auto& data = workers->Datas[i];
        SCOPED_TRACE(data->ID);
        EXPECT_NEAR(data->Price.ToDouble() / LadderPrice(i), 1.0, 1e-5) << "level " << i;
        if (i > 0) {
            EXPECT_TRUE(data->Price > workers->Datas[i - 1]->Price) << "prices rise with the level";
            EXPECT_TRUE(data->Income > workers->Datas[i - 1]->Income) << "and so does the income";
        }
        std::vector<std::shared_ptr<WorkerDataVXT>> earners = Variants(*data);
        earners.push_back(data);
        for (const auto& worker : earners) {
            EXPECT_NEAR(worker->Income.ToDouble() / IncomeFor(worker->Price), 1.0, 1e-4) << worker->ID;
            EXPECT_TRUE(worker->BonusMoney > BigNumber::Zero) << worker->ID;
        }
    }
    // The first purchase is the first worker, bought from the starting money; nothing else is affordable.
    EXPECT_TRUE(workers->Datas[0]->Price <= town->defaultMoney);
    for (const auto& data : all->Datas) {
        if (data == workers->Datas[0]) continue;
        EXPECT_TRUE(data->Price > town->defaultMoney) << data->ID << " is affordable from the start";
    }
}

// Variants and lucky boxes appear in every quarter of the ladder, and everything they name is a record the
// world's slot lookup finds, so a saved slot holding it comes back.
TEST_F(GameWorkerCatalogueTest, VariantsAndLuckyBoxesSpanTheWholeLadderAndNameListedRecords) {
    const size_t levels = workers->Datas.size();
    std::vector<int> rare(4), seasonal(4), boxes(4);
    for (const auto& data : workers->Datas) {
        SCOPED_TRACE(data->ID);
        EXPECT_TRUE(Listed(data));
        const size_t quarter = static_cast<size_t>(data->Index) * 4 / levels;
        rare[quarter] += data->otherWorkers.empty() ? 0 : 1;
        seasonal[quarter] += data->halloweenWorker ? 1 : 0;
        for (const auto& variant : Variants(*data)) {
            EXPECT_TRUE(Listed(variant)) << variant->ID;
            EXPECT_EQ(variant->Index, data->Index) << variant->ID;
        }
    }
    for (size_t i = 0; i < luckys->Datas.size(); ++i) {
        const auto& box = luckys->Datas[i];
        SCOPED_TRACE(box->ID);
        EXPECT_TRUE(box->IsLuckyBox());
        EXPECT_TRUE(Listed(box));
        EXPECT_GT(box->timeReady, 0.0f);
        if (i > 0) {
            EXPECT_TRUE(box->Price > luckys->Datas[i - 1]->Price);
        }
        ASSERT_GE(box->Index, 0);
        ASSERT_LT(static_cast<size_t>(box->Index), levels);
        boxes[static_cast<size_t>(box->Index) * 4 / levels] += 1;
        for (const auto& entry : box->luckyWorkers) {
            ASSERT_NE(entry.luckyWorker, nullptr);
            EXPECT_GT(entry.Ratio, 0);
            EXPECT_TRUE(Listed(entry.luckyWorker)) << entry.luckyWorker->ID;
            // What a box turns into stands on the conveyor near the level the box costs.
            EXPECT_EQ(workers->GetData(entry.luckyWorker->ID), entry.luckyWorker) << entry.luckyWorker->ID;
            EXPECT_LE(std::abs(entry.luckyWorker->Index - box->Index), 2) << entry.luckyWorker->ID;
        }
    }
    for (size_t q = 0; q < 4; ++q) {
        SCOPED_TRACE("quarter " + std::to_string(q + 1));
        EXPECT_GE(rare[q], 3);
        EXPECT_GE(seasonal[q], 3);
        EXPECT_GE(boxes[q], 3);
    }
}

// The top of the ladder is where the money texts reach their last suffixes.
TEST_F(GameWorkerCatalogueTest, TheTopLevelsShowTheirPricesAndIncomesWithSuffixes) {
    struct Case {
        size_t fromTop;
        const char* price;
        const char* income;
    };
    const Case cases[] = {
        {0, "847.82dd", "1.11dd"},   {1, "282.61dd", "389.41bb"}, {6, "1.16dd", "2.11bb"},
        {7, "387.67bb", "742.71aa"}, {14, "177.26aa", "498.84E"}, {29, "12.35P", "79.25T"},
    };
    const size_t levels = workers->Datas.size();
    for (const Case& c : cases) {
        const auto& data = workers->Datas[levels - 1 - c.fromTop];
        SCOPED_TRACE(data->ID);
        EXPECT_EQ(data->Price.ToString(), c.price);
        EXPECT_EQ(data->Income.ToString(), c.income);
    }
}

}  // namespace
}  // namespace economy::testing
