// The skin shop in the game: opened from the play screen's shop button in the town, it pauses play while its
// figure dances on real time; an earned ad owns and wears an unlocked skin, which unlocks the next one, the
// player changes its model, play goes on in it after the shop closes and after a quit and start on the same
// save; a stolen worker and a carried item stay carried through the change.

#include <gtest/gtest.h>

#include <string>

#include "characters/carry/BackPackVXT.h"
#include "characters/carry/StorageManagerVXT.h"
#include "characters/carry/WorkerCollector.h"
#include "characters/graphic/CharacterGraphicVXT.h"
#include "economy/bots/PlayerBot.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/services/ScriptedAdsService.h"
#include "platform/ui/UITestDriver.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "screens/shop/SkinGUIVXT.h"
#include "tests/support/TownFixture.h"
#include "ui_framework/gui/GUIController.h"
#include "world_objects/items/ItemCreatorVXT.h"

namespace {

using platform::AdFormat;
using platform::UITestDriver;
using ZOVExtension::GUI::GUIController;

class SkinShopInTheTownTest : public test_support::TownTest {
  protected:
    SkinGUIVXT* Shop() { return GUIController::Ins()->GetGUI<SkinGUIVXT>(); }
    SkinItemVXT* Row(const std::string& id) {
        for (const auto& h : Shop()->list.Get()->UsingItems())
            if (SkinItemVXT* row = h.Get(); row && row->HoldingData()->ID == id) return row;
        return nullptr;
    }
    // The name of the model the player wears ("Model Worker" for the worker's skin).
    std::string PlayerModel() const {
        const CharacterModelVXT* model = player->Graphic()->Model();
        return model ? model->gameObject()->name() : "";
    }
    // In the shop: the skin selected, then its rewarded ad earned.
    void OwnByAd(const std::string& id) {
        SkinItemVXT* row = Row(id);
        ASSERT_NE(row, nullptr) << id;
        ASSERT_TRUE(row->mainButton.Get()->Click());
        ads->FireLoaded(AdFormat::Rewarded);
        rt->Step();
        ASSERT_TRUE(UITestDriver::Tap("SkinGUIVXT/Panel/Get Button"));
        ASSERT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), id);
        ads->FireRewardReceived();
        ads->FireHidden(AdFormat::Rewarded);
        rt->Run(3);
    }
    static std::shared_ptr<ShopDataVXT> Skin(const std::string& id) {
        return DataManagerVXT::Ins()->ShopSkins()->GetData(id);
    }
};

TEST_F(SkinShopInTheTownTest, TheShopPausesPlayWearsASkinEarnedByAnAdAndPlayGoesOnInItAfterAQuit) {
    const test_support::StoreFile store;
    const auto file = store.File();
    StartUp();
    RunSeconds(1.0);  // the play screen shown
    EXPECT_EQ(PlayerModel().rfind("Model Rookie", 0), 0u) << PlayerModel();

    // The play screen's shop button: the game stops, the skin in use dances on real time.
    ASSERT_TRUE(UITestDriver::Tap("PlayGUIVXT/Shop"));
    rt->Step();
    ASSERT_TRUE(Shop() && Shop()->gameObject()->activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    CharacterModelVXT* figure = Shop()->graphic.Get()->Model();
    ASSERT_NE(figure, nullptr);
    platform::Animator* dancer = figure->Animator()->GetAnimator();
    const double gameTime = platform::Time::time();
    RunSeconds(1.0);
    EXPECT_EQ(platform::Time::time(), gameTime);
    EXPECT_TRUE(dancer->IsInState("Dance"));
    EXPECT_GT(dancer->CurrentStateTime(), 0.5f) << "on real time";
    EXPECT_TRUE(Row("skin_worker")->HoldingData()->IsUnlocked());
    EXPECT_FALSE(Skin("skin_ninja")->IsUnlocked());

    // An earned ad: the worker's skin is owned and worn, and the ninja's is unlocked by it.
    OwnByAd("skin_worker");
    EXPECT_TRUE(Skin("skin_worker")->IsOwned());
    EXPECT_EQ(PlayerModel().rfind("Model Worker", 0), 0u) << PlayerModel();
    EXPECT_TRUE(Skin("skin_ninja")->IsUnlocked());
    EXPECT_TRUE(Row("skin_ninja")->notOwnGroup.Get()->activeSelf())
        << "its row shows it can be had for an ad";
    EXPECT_FALSE(Skin("skin_astronaut")->IsUnlocked());

    // Closed: play goes on.
    ASSERT_TRUE(UITestDriver::Tap("SkinGUIVXT/Panel/Close Button"));
    RunSeconds(0.5);
    EXPECT_FALSE(Shop()->gameObject()->activeSelf());
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_GT(platform::Time::time(), gameTime);

    // Quit and start again on the same save: still the worker's skin.
    Quit(file);
    StartUp();
    EXPECT_EQ(PlayerModel().rfind("Model Worker", 0), 0u) << PlayerModel();
    EXPECT_TRUE(Skin("skin_ninja")->IsUnlocked());
}

TEST_F(SkinShopInTheTownTest, ASkinWornFromTheShopKeepsTheStolenWorkerAndTheItemCarried) {
    StartUp();
    for (StealBot::PlayerBot* bot : platform::FindObjectsOfType<StealBot::PlayerBot>())
        bot->gameObject()->SetActive(false);
    // The key off its creator onto the player's back.
    ItemCreatorVXT* creator = platform::GameObject::Find("Key Creator")->GetComponent<ItemCreatorVXT>();
    ItemVXT* key = creator->CreatedItem();
    ASSERT_NE(key, nullptr);
    Park(creator->transform()->position() + platform::Vector3(0, 0.05f, 0));
    rt->Run(5);
    BackPackVXT* back = player->Storage()->Backpack();
    ASSERT_EQ(back->Items(), std::vector<ItemVXT*>{key});
    // A rival's worker stolen, its barrier broken by ads first (a locked one refuses the steal).
    WorkerSlotVXT* from = nullptr;
    for (WorkerHouseVXT* h : platform::FindObjectsOfType<WorkerHouseVXT>())
        if (h != house && !h->GetStealableSlots().empty()) from = h->GetStealableSlots().front();
    ASSERT_NE(from, nullptr) << "the rivals' houses are filled at the start";
    from->House()->locker.Get()->Unlock();
    WorkerVXT* stolen = from->Worker();
    from->StealWorker();
    ASSERT_TRUE(player->IsCarryingWorker());

    ASSERT_TRUE(UITestDriver::Tap("PlayGUIVXT/Shop"));
    rt->Step();
    OwnByAd("skin_worker");
    ASSERT_EQ(PlayerModel().rfind("Model Worker", 0), 0u) << PlayerModel();
    const CharacterModelVXT* model = player->Graphic()->Model();
    EXPECT_EQ(player->GetWorkerCollector()->CollectedWorker(), dynamic_cast<ICarriedWorker*>(stolen));
    EXPECT_TRUE(stolen->gameObject()->activeInHierarchy());
    EXPECT_EQ(stolen->transform()->parent(), model->StealSlot.Get()) << "hung at the new model's steal slot";
    EXPECT_EQ(back->Items(), std::vector<ItemVXT*>{key});
    EXPECT_TRUE(key->gameObject()->activeInHierarchy());
    EXPECT_TRUE(from->IsStealing) << "the theft goes on";

    ASSERT_TRUE(UITestDriver::Tap("SkinGUIVXT/Panel/Close Button"));
    RunSeconds(1.0);
    EXPECT_TRUE(player->IsCarryingWorker());
    EXPECT_EQ(back->Items(), std::vector<ItemVXT*>{key});
}

}  // namespace
