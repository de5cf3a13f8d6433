// The item creator on the player's trigger dispatch: the shipped key lies at its anchor and goes onto the
// player's backpack once, however long the player stands there.

#include "world_objects/items/ItemCreatorVXT.h"

#include "characters/carry/BackPackVXT.h"
#include "characters/carry/StorageManagerVXT.h"
#include "platform/content/Resources.h"
#include "tests/world_objects/trigger/TriggerFixture.h"

namespace world_objects::testing {
namespace {

using platform::GameObject;
using platform::Vector3;

class ItemCreatorTest : public TriggerTest {
  protected:
    void SetUp() override {
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        GameObject* back = GameObject::Create("Back");
        back->transform()->SetParent(player->transform(), false);
        backpack = back->AddComponent<BackPackVXT>();
        storage = player->gameObject()->AddComponent<StorageManagerVXT>();
        storage->backpack = backpack;
        player->storage = storage;
    }
    BackPackVXT* backpack = nullptr;
    StorageManagerVXT* storage = nullptr;
};

TEST_F(ItemCreatorTest, StandingOnACreatorForManyFramesCollectsItsItemOnce) {
    GameObject* pad = Area("Key Creator", 4, 0);
    GameObject* anchor = GameObject::Create("Item Anchor");
    anchor->transform()->SetParent(pad->transform(), false);
    auto* creator = pad->AddComponent<ItemCreatorVXT>();
    creator->itemParent = anchor->transform();
    creator->itemData = platform::Resources::Load<ItemDataVXT>("Datas/Items#Key");
    Step();
    ItemVXT* item = creator->CreatedItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform()->parent(), anchor->transform());
    EXPECT_TRUE(item->effect.Get()->activeSelf()) << "lying free it shows its effect";
    EXPECT_FALSE(creator->IsCollected());

    StepAt(4, 0);
    EXPECT_TRUE(creator->IsCollected());
    EXPECT_FALSE(pad->activeSelf()) << "the creator hides itself";
    EXPECT_EQ(backpack->Items(), std::vector<ItemVXT*>{item});
    EXPECT_EQ(item->transform()->parent(), backpack->transform());
    for (int i = 0; i < 30; ++i) StepAt(4, 0);
    EXPECT_EQ(backpack->Count(), 1);

    // A record without a template gives a creator with nothing to hand over; it stays.
    GameObject* empty = Area("Empty Creator", -4, 0);
    auto* nothing = empty->AddComponent<ItemCreatorVXT>();
    nothing->itemData = std::make_shared<ItemDataVXT>();
    Step();
    StepAt(-4, 0);
    EXPECT_FALSE(nothing->IsCollected());
    EXPECT_TRUE(empty->activeSelf());
    EXPECT_EQ(backpack->Count(), 1);
}

}  // namespace
}  // namespace world_objects::testing
