/*
 * Checks how item, obstacle, boss and interact records keep their state in PlayerPrefs under keys
 * built from their IDs. The fixture loads items and obstacles from the test content and writes the
 * item events to a journal, so a test can compare the stored values with what was announced. Boss
 * and interact records are built directly, as their flags need nothing but an ID.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/content/Resources.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/datas/BossDataVXT.h"
#include "play_flow/datas/InteractDataVXT.h"
#include "play_flow/datas/ItemDataVXT.h"
#include "play_flow/datas/ObstacleDataVXT.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/play_flow/PlayFlowContent.h"

namespace {

using platform::PlayerPrefs;

// Items: Key (counted), Torch (InfinityQuantity, the code default); obstacles: Gate (needs both), Wall
// (needs nothing).
class DataRecordsTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    // The content root has to be switched before the loads, or the paths would be looked up in the
    // program's own content.
    void SetUp() override {
        FrameworkTest::SetUp();
        platform::Resources::SetContentRoot(PlayFlowTestContent());
        key = platform::Resources::Load<ItemDataVXT>("Datas/Items#Key");
        torch = platform::Resources::Load<ItemDataVXT>("Datas/Items#Torch");
        gate = platform::Resources::Load<ObstacleDataVXT>("Datas/Items#Gate");
        wall = platform::Resources::Load<ObstacleDataVXT>("Datas/Items#Wall");
        // Stops here if a record is missing, before the tests dereference it.
        ASSERT_TRUE(key && torch && gate && wall);
        tokens.push_back(ItemDataVXT::OnCollect.Subscribe([this](ItemDataVXT* item, int added) {
            journal.push_back("collect " + item->ID + " " + std::to_string(added));
        }));
        // The second argument is what remains after the consumption, not the amount taken.
        tokens.push_back(ItemDataVXT::OnConsume.Subscribe([this](ItemDataVXT* item, int left) {
            journal.push_back("consume " + item->ID + " left " + std::to_string(left));
        }));
    }
    // The handlers capture this fixture, so they are released first. The content root is shared by
    // the whole process and must be put back for the tests that follow.
    void TearDown() override {
        tokens.clear();
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        FrameworkTest::TearDown();
    }

    std::shared_ptr<ItemDataVXT> key, torch;
    std::shared_ptr<ObstacleDataVXT> gate, wall;
    std::vector<platform::EventToken> tokens;
};

TEST_F(DataRecordsTest, InfiniteItemsAreConsumedForeverWithoutStoringOrRaising) {
    EXPECT_TRUE(torch->InfinityQuantity);
    EXPECT_TRUE(torch->Holdable);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(torch->Consume(1));
    // Three uses leave no key at all: an infinite item skips the store instead of writing an
    // unchanged count.
    EXPECT_FALSE(PlayerPrefs::HasKey("item_quantity_item_torch"));
    EXPECT_TRUE(journal.empty());
}

TEST_F(DataRecordsTest, CountedItemsConsumeOnlyWhatTheyHave) {
    key->Collect(1);
    // Asking for 2 with 1 held is refused whole; nothing is taken in part. After two more are
    // collected the count is 3, and consuming 2 leaves the 1 that is stored and announced.
    EXPECT_FALSE(key->Consume(2));
    EXPECT_EQ(key->Quantity(), 1);
    key->Collect(2);
    EXPECT_TRUE(key->Consume(2));
    EXPECT_EQ(PlayerPrefs::GetInt("item_quantity_item_key"), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"collect item_key 1", "collect item_key 2",
                                                 "consume item_key left 1"}));
    key->ResetData();
    EXPECT_EQ(key->Quantity(), 0);
}

TEST_F(DataRecordsTest, ObstaclesRememberTheItemsUsedOnThem) {
    EXPECT_FALSE(wall->HasNeededItem());
    EXPECT_EQ(wall->ConsumedCount(), 0);

    EXPECT_TRUE(gate->HasNeededItem());
    EXPECT_EQ(gate->NeededItems(), (std::vector<std::shared_ptr<ItemDataVXT>>{key, torch}));
    // The obstacle keeps one flag for each item, keyed by its own ID and the item's. Using the
    // torch therefore takes only the torch off NeededItems, and the key is still asked for.
    gate->Consume(*torch);
    EXPECT_EQ(PlayerPrefs::GetInt("consume_by_gate_item_torch"), 1);
    EXPECT_TRUE(gate->IsConsumed("item_torch"));
    EXPECT_EQ(gate->ConsumedCount(), 1);
    EXPECT_EQ(gate->NeededItems(), (std::vector<std::shared_ptr<ItemDataVXT>>{key}));
    gate->Consume("item_key");
    EXPECT_FALSE(gate->HasNeededItem());
    gate->ResetData();
    EXPECT_EQ(gate->ConsumedCount(), 0);
    // With -1 as the default, reading 0 shows that ResetData writes a zero and does not remove the
    // key.
    EXPECT_EQ(PlayerPrefs::GetInt("consume_by_gate_item_key", -1), 0);
}

TEST_F(DataRecordsTest, BossAndInteractFlags) {
    BossDataVXT boss;
    boss.ID = "boss_1";
    InteractDataVXT door;
    door.ID = "door_1";
    EXPECT_FALSE(boss.IsDefeated());
    EXPECT_FALSE(door.IsInteracted());
    boss.SetIsDefeated(true);
    door.SetIsInteracted(true);
    EXPECT_EQ(PlayerPrefs::GetInt("boss_defeated_boss_1"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("is_interacted_door_1"), 1);
    PlayerPrefs::SetInt("boss_defeated_boss_1", 2);  // a stored bool is true only as 1
    EXPECT_FALSE(boss.IsDefeated());
    door.ResetData();
    EXPECT_FALSE(door.IsInteracted());
}

}  // namespace
