// The shipped carrying and tutorial content: the item records with their templates, the town's item
// creators and tutorial zones, and the player template carrying what it picks up in the town.

#include <string>
#include <vector>

#include "characters/carry/BackPackVXT.h"
#include "characters/carry/StorageManagerVXT.h"
#include "characters/carry/WorkerCollector.h"
#include "characters/player/PlayerVXT.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "screens/tutorial/TutorialZoneVXT.h"
#include "tests/support/GameFixture.h"
#include "world_objects/items/ItemCreatorVXT.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// Checks the carrying content in three steps: the item records on their own, then the town's zones
// and creators, then a player made from its template who picks up the key there. PointOf and
// ZonesAt serve the town test: the first turns a path below "Houses" into a position, the second
// lists the tutorial zones covering it. Both look at live objects, so the town scene has to be
// loaded before they are called.
class CarryingContentTest : public test_support::GameTest {
  protected:
    CarryingContentTest() : GameTest(1.0 / 64.0) {}
    static Vector3 PointOf(const std::string& path) {
        // The path is relative to the "Houses" object. A wrong path fails the test but still
        // returns the origin, since a fatal assertion cannot be used in a function that returns a
        // value.
        const platform::Transform* t = GameObject::Find("Houses")->transform()->Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? t->position() : Vector3::Zero();
    }
    // The tutorial zones whose trigger box holds the point.
    static std::vector<std::string> ZonesAt(const Vector3& point) {
        std::vector<std::string> ids;
        for (TutorialZoneVXT* zone : platform::FindObjectsOfType<TutorialZoneVXT>()) {
            const auto* box = zone->GetComponent<platform::BoxCollider>();
            // The point is raised by half a unit, so that one on the ground lies inside a box
            // standing there and not on its lower face. Boxes that are not triggers are passed
            // over.
            if (box && box->isTrigger && box->bounds().Contains(point + Vector3(0, 0.5f, 0)))
                ids.push_back(zone->id);
        }
        return ids;
    }
};

TEST_F(CarryingContentTest, ItemRecordsNameTemplatesOfTheirOwnItems) {
    for (const char* path : {"Datas/Items#Key", "Datas/Items#Toolbox"}) {
        SCOPED_TRACE(path);
        auto record = platform::Resources::Load<ItemDataVXT>(path);
        ASSERT_TRUE(record && record->ItemTemplate);
        auto* item = ZOVExtension::PoolObjects::Ins()->Spawn<ItemVXT>(record->ItemTemplate);
        ASSERT_NE(item, nullptr);
        // Closes the circle: the record names a template, and the item made from it must point
        // back to a record with the same ID.
        EXPECT_TRUE(item->Data && item->Data->HasSameID(record.get()));
        EXPECT_TRUE(item->Mover.Get() && item->effect.Get() && item->animator.Get());
    }
}

TEST_F(CarryingContentTest, TheTownHasItsTutorialZonesAndItemCreators) {
    // Has to exist before the scene is loaded, or errors logged during the load would be missed.
    platform::LogCapture log;
    ASSERT_TRUE(rt->LoadScene("world_town"));
    rt->Step();
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
    // Brings the colliders in line with the transforms of the fresh scene before ZonesAt reads
    // their bounds.
    platform::Physics::SyncTransforms();
    // The collect guide just inside each house's barrier, in front of the first row of slots (shown only in
    // the player's house), neither where the player starts nor on the slots; the buy guide goes with each
    // conveyor worker (its buy area), not with the ground beside the belt.
    for (float x : {-20.0f, 0.0f, 20.0f})
        for (float z : {-3.5f, 0.0f, 3.5f}) EXPECT_TRUE(ZonesAt(Vector3(x, 0, z)).empty()) << x << " " << z;
    for (int house = 1; house <= 5; ++house) {
        const std::string name = "House " + std::to_string(house);
        // The whole list is compared, so a second zone overlapping this spot fails as surely as a
        // missing one.
        EXPECT_EQ(ZonesAt(PointOf(name + "/Collect Money Zone")), std::vector<std::string>{"collect_money"})
            << name;
        EXPECT_TRUE(ZonesAt(PointOf(name + "/Start Point")).empty()) << name;
        for (int slot : {1, 5, 6, 10})
            EXPECT_TRUE(ZonesAt(PointOf(name + "/Slots/Slot " + std::to_string(slot))).empty())
                << name << slot;
    }
    EXPECT_TRUE(ZonesAt(Vector3(-30, 0, 30)).empty()) << "open ground is no tutorial zone";

    const std::vector<ItemCreatorVXT*> creators = platform::FindObjectsOfType<ItemCreatorVXT>();
    ASSERT_EQ(creators.size(), 2u);
    for (const ItemCreatorVXT* creator : creators) {
        ASSERT_NE(creator->CreatedItem(), nullptr) << creator->gameObject()->name();
        // Compares the item that was really made with the record the creator was given, so a
        // record with the wrong template is found here.
        EXPECT_TRUE(creator->CreatedItem()->HasSameID(creator->itemData.get()));
    }
}

TEST_F(CarryingContentTest, ThePlayerTemplateTakesTheKeyOffItsCreatorOntoItsBack) {
    ASSERT_TRUE(rt->LoadScene("world_town"));
    GameObject* body = platform::Instantiate(platform::Resources::LoadTemplate("Prefabs/Player"));
    ASSERT_NE(body, nullptr);
    auto* player = body->GetComponent<PlayerVXT>();
    StorageManagerVXT* storage = player->Storage();
    ASSERT_TRUE(storage && storage->Backpack() && storage->Holder());
    ASSERT_NE(player->GetWorkerCollector(), nullptr);
    EXPECT_TRUE(player->GetWorkerCollector()->disapearEffect);
    // Layer 9 as a bit is 1 << 9 = 512; a result other than zero means the attack mask includes
    // it.
    EXPECT_NE(player->configs->AttackLayer & (1 << 9), 0) << "the rival bots' layer";
    rt->Run(3);

    ItemCreatorVXT* key = GameObject::Find("Key Creator")->GetComponent<ItemCreatorVXT>();
    // Kept from before the pickup, to show later that this very item is carried and not a new one.
    ItemVXT* item = key->CreatedItem();
    ASSERT_NE(item, nullptr);
    // The player is placed on the creator first and made active afterwards, so the pickup happens
    // in the frames run below.
    player->SetPosition(key->transform()->position() + Vector3(0, 0.05f, 0),
                        platform::Quaternion::Identity());
    player->ActiveIfAlive();
    rt->Run(5);
    EXPECT_TRUE(key->IsCollected());
    // The creator is switched off once its item is taken. The item must therefore hang under the
    // backpack by then, or it would be hidden along with it.
    EXPECT_FALSE(key->gameObject()->activeSelf());
    // Exactly one entry, so an item stored twice would fail.
    EXPECT_EQ(storage->Backpack()->Items(), std::vector<ItemVXT*>{item});
    EXPECT_EQ(item->transform()->parent(), storage->Backpack()->transform());
    EXPECT_EQ(item->transform()->parent()->parent(), player->Graphic()->transform())
        << "it turns with the body";
}

}  // namespace
