// Worker records and their lists: the bought count, progress queries, the bot window and the stand-ins a
// record may show on the conveyor.

#include <map>
#include <string>
#include <vector>

#include "economy/datas/ListWorkerDataVXT.h"
#include "platform/core/GameObject.h"
#include "play_flow/AppRemoteDatasVXT.h"
#include "play_flow/time_event/TimeEventManager.h"
#include "tests/economy/EconomyFixture.h"

namespace economy::testing {
namespace {

class WorkerRecordsTest : public EconomyTest {
  protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ladder = List("Ladder");
    }
    void Buy(const std::string& id, int count = 1) { Record(id)->SetBoughtCount(count); }
    std::string HighestID() { return ladder->GetHighestBought()->ID; }
    std::string NextID() { return ladder->GetNextBuyWorker()->ID; }

    std::shared_ptr<ListWorkerDataVXT> ladder;
};

TEST_F(WorkerRecordsTest, BoughtCountIsStoredAndEveryWriteIsAnnounced) {
    auto l1 = Record("L1");
    std::vector<std::string> seen;
    auto token = WorkerDataVXT::OnUpdateBoughtCount.Subscribe([&](WorkerDataVXT* data, int count) {
        seen.push_back(data->ID + "=" + std::to_string(count) + " stored " +
                       std::to_string(platform::PlayerPrefs::GetInt("worker_bought_count_" + data->ID)));
    });
    EXPECT_EQ(l1->BoughtCount(), 0);
    l1->BeBought();
    l1->BeBought();
    l1->SetBoughtCount(2);  // unchanged, still announced
    EXPECT_EQ(seen, (std::vector<std::string>{"ladder_1=1 stored 1", "ladder_1=2 stored 2",
                                              "ladder_1=2 stored 2"}));
    EXPECT_TRUE(l1->IsBought());
}

TEST_F(WorkerRecordsTest, HighestAndNextFollowWhatIsBought) {
    // Nothing bought: position 0 is the starting worker, bought or not.
    EXPECT_EQ(HighestID(), "ladder_0");
    EXPECT_EQ(NextID(), "ladder_1");
    // Position 0 alone bought reads the same as nothing bought.
    Buy("L0");
    EXPECT_EQ(HighestID(), "ladder_0");
    EXPECT_EQ(NextID(), "ladder_1");
    // A bought rare variant marks its base record bought, and the highest wins over lower ones.
    Buy("L2_Rare");
    EXPECT_FALSE(Record("L2")->BoughtCount() > 0);
    EXPECT_TRUE(Record("L2")->IsBought());
    EXPECT_EQ(HighestID(), "ladder_2");
    EXPECT_EQ(NextID(), "ladder_3");
    // At the top the next worker is the last one again.
    Buy("L7");
    EXPECT_EQ(HighestID(), "ladder_7");
    EXPECT_EQ(NextID(), "ladder_7");
}

TEST_F(WorkerRecordsTest, BotWindowStartsAtTheHighestBoughtAndPermissionHasNoFloor) {
    Buy("L3");  // highest 3, gap 2: the window is 3..5
    std::vector<std::string> window;
    for (const auto& data : ladder->GetBotBuyableWorkers()) window.push_back(data->ID);
    EXPECT_EQ(window, (std::vector<std::string>{"ladder_3", "ladder_4", "ladder_5"}));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ladder->CanBotBuy(ladder->Datas[i].get()), i <= 5) << "position " << i;
    EXPECT_FALSE(ladder->CanBotBuy(nullptr));
}

TEST_F(WorkerRecordsTest, EmptyListAnswersNone) {
    auto empty = List("EmptyConveyor");
    EXPECT_EQ(empty->GetHighestBought(), nullptr);
    EXPECT_EQ(empty->GetNextBuyWorker(), nullptr);
    EXPECT_TRUE(empty->GetBotBuyableWorkers().empty());
}

// Counts of what GetRandomData shows over many draws, by ID.
std::map<std::string, int> Draw(WorkerDataVXT& data, int draws) {
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) ++counts[data.GetRandomData()->ID];
    return counts;
}

TEST_F(WorkerRecordsTest, RareRollWeighsTheRecordAgainstAtMostFourVariants) {
    // One variant: 20 in 120.
    auto one = Draw(*Record("L2"), 12000);
    EXPECT_NEAR(one["ladder_2_rare"] / 12000.0, 20.0 / 120.0, 0.012);
    EXPECT_EQ(one["ladder_2"] + one["ladder_2_rare"], 12000);
    // Five variants: the fifth never shows; the rest by 100, 20, 10, 5, 1.
    auto many = Draw(*Record("Many"), 20000);
    EXPECT_EQ(many.count("variant_4"), 0u);
    const std::map<std::string, double> weights{
        {"many_variants", 100}, {"variant_0", 20}, {"variant_1", 10}, {"variant_2", 5}, {"variant_3", 1}};
    for (const auto& [id, weight] : weights) EXPECT_NEAR(many[id] / 20000.0, weight / 136.0, 0.012) << id;
    // No variants: always itself.
    EXPECT_EQ(Draw(*Record("L3"), 50)["ladder_3"], 50);
}

TEST_F(WorkerRecordsTest, SeasonalVariantShowsOnlyAtNightWithTheThemeOn) {
    auto l4 = Record("L4");
    EXPECT_EQ(Draw(*l4, 40)["ladder_4"], 40) << "no day/night manager: day";
    auto* events = platform::GameObject::Create("Events")->AddComponent<TimeEventManager>();
    events->isDay = false;
    EXPECT_EQ(Draw(*l4, 40)["ladder_4_night"], 40);
    // A record with a seasonal variant and rare ones never rolls the rare ones at night.
    l4->otherWorkers = {Record("L2_Rare")};
    EXPECT_EQ(Draw(*l4, 200)["ladder_4_night"], 200);
    auto* remote = platform::GameObject::Create("Remote")->AddComponent<AppRemoteDatasVXT>();
    remote->themeHalloween = false;
    auto off = Draw(*l4, 600);
    EXPECT_EQ(off.count("ladder_4_night"), 0u);
    EXPECT_GT(off["ladder_2_rare"], 0);
    events->isDay = true;
    remote->themeHalloween = true;
    EXPECT_EQ(Draw(*l4, 200).count("ladder_4_night"), 0u);
}

}  // namespace
}  // namespace economy::testing
