// The town's booster points in the running game, seeded and headless on the tests' ads double: a map point
// that opens the gift popup when the player walks in and hides while its booster runs (however that use
// was started), and the booster points by the player's house, whose button buys one use for a rewarded ad
// and which leave nothing subscribed when their world is unloaded mid-use.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/graphic/CharacterGraphicVXT.h"
#include "economy/points/GetBoosterPoint.h"
#include "economy/points/GetBoosterPointVXT.h"
#include "economy/points/GetVehiclePointVXT.h"
#include "framework/pool/RecyclableObject.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UITestDriver.h"
#include "play_flow/boosters/BoosterManagerVXT.h"
#include "play_flow/datas/VehicleDataVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "screens/booster/BoosterButtonVXT.h"
#include "screens/world_buttons/WorldButtonVXT.h"
#include "tests/support/Matchers.h"
#include "tests/support/TownFixture.h"

namespace {

using platform::AdFormat;
using platform::UITestDriver;
using platform::Vector3;

class BoosterPointsInTheTownTest : public test_support::TownTest {
  protected:
    void StartUp() {
        AnswerFirstHints();
        TownTest::StartUp();
        if (HasFatalFailure()) return;
        Away();
        ASSERT_TRUE(rt->RunUntil([] { return !UITestDriver::IsActive("LoadingGUI"); }, Frames(5.0)));
        ads->FireInitialized();
        ads->FireLoaded(AdFormat::Rewarded);
        rt->Step();
        boosters = BoosterManagerVXT::Ins();
        ASSERT_NE(boosters, nullptr);
        analytics->events.clear();
    }
    // Out of every point's way.
    void Away() { Park(Vector3(0, 0.05f, -30.0f)); }
    // The player walks onto the spot (a few fixed steps, so the trigger contact is seen).
    void StepOn(const platform::Component* at) {
        Park(at->transform()->position() + Vector3(0, 0.05f, 0));
        rt->Run(3);
    }
    std::vector<std::string> Uses() const {
        return analytics->TextParametersOf(BoosterManagerVXT::kUseEvent);
    }
    static bool GiftShown() { return UITestDriver::IsActive("GiftGUIVXT"); }
    // Taps the play screen's button of the booster and answers its ad with a reward.
    void StartFromHud(const BoosterVXT& booster) {
        std::string name;
        for (BoosterButtonVXT* b : platform::FindObjectsOfType<BoosterButtonVXT>(true))
            if (b->booster && b->booster->HasSameID(booster.ID)) name = b->gameObject()->name();
        ASSERT_FALSE(name.empty()) << booster.ID;
        TapForRewardedAd("PlayGUIVXT/Booster Buttons/" + name, "click_booster_" + booster.ID, true);
    }
    static GetBoosterPointVXT* MapPoint(const std::string& boosterID) {
        for (GetBoosterPointVXT* p : platform::FindObjectsOfType<GetBoosterPointVXT>(true))
            if (p->booster && p->booster->ID == boosterID) return p;
        return nullptr;
    }
    static std::vector<GetBoosterPoint*> HousePoints() {
        return platform::FindObjectsOfType<GetBoosterPoint>();
    }
    static bool Offered(const GetBoosterPointVXT* p) { return p->IsActivated && p->main.Get()->activeSelf(); }

    BoosterManagerVXT* boosters = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// Map booster points

TEST_F(BoosterPointsInTheTownTest, AMapPointOffersItsBoosterToThePlayerOnlyWhileThatBoosterIsNotRunning) {
    StartUp();
    ASSERT_EQ(platform::FindObjectsOfType<GetBoosterPointVXT>().size(), 3u);
    GetBoosterPointVXT* point = MapPoint("booster_shield");
    ASSERT_NE(point, nullptr);
    const auto shield = point->booster;
    EXPECT_EQ(point->modelParent.Get()->childCount(), 1) << "the booster's model on the point";
    EXPECT_TRUE(Offered(point));

    // Anything but the player touching it opens nothing.
    for (platform::Collider* c : platform::FindObjectsOfType<platform::Collider>())
        if (!c->gameObject()->CompareTag("Player")) {
            point->OnTriggerEnter(c);
            break;
        }
    rt->Run(3);
    EXPECT_FALSE(GiftShown());

    // The player walks in: the gift popup with the booster; closed, nothing is granted.
    StepOn(point);
    ASSERT_TRUE(GiftShown());
    EXPECT_EQ(UITestDriver::TextOf("GiftGUIVXT/Panel/Name"), shield->Name);
    ASSERT_TRUE(UITestDriver::Tap("GiftGUIVXT/Panel/Close"));
    rt->Run(5);
    EXPECT_FALSE(GiftShown());
    EXPECT_TRUE(Uses().empty());
    EXPECT_TRUE(Offered(point));

    // In again and the ad earned: one use placed "map", and the point hides while it runs.
    Away();
    StepOn(point);
    ASSERT_TRUE(GiftShown());
    TapForRewardedAd("GiftGUIVXT/Panel/Accept", "popup_get_" + shield->ID, true);
    rt->Run(5);
    EXPECT_EQ(Uses(), std::vector<std::string>{shield->ID + "/map"});
    EXPECT_TRUE(boosters->IsBoosting(*shield));
    EXPECT_FALSE(Offered(point));
    Away();
    StepOn(point);
    EXPECT_FALSE(GiftShown()) << "walking in again opens nothing";

    // Back when the use ends; then a use started from the play screen hides it as well.
    Away();
    RunSeconds(shield->TimeUse + 1.0);
    EXPECT_FALSE(boosters->IsBoosting(*shield));
    EXPECT_TRUE(Offered(point));
    StartFromHud(*shield);
    EXPECT_TRUE(boosters->IsBoosting(*shield));
    EXPECT_FALSE(Offered(point));
    StepOn(point);
    EXPECT_FALSE(GiftShown());
    Away();
    RunSeconds(shield->TimeUse + 1.0);
    EXPECT_TRUE(Offered(point));
    EXPECT_EQ(Uses().size(), 2u);
}

// A vehicle point (the town places none): its popup shows the vehicle, and an earned ad grants nothing.
TEST_F(BoosterPointsInTheTownTest, AVehiclePointShowsItsVehicleAndItsAdGrantsNothing) {
    StartUp();
    platform::GameObject* go = platform::GameObject::Create("Vehicle Point");
    platform::GameObject* parent = platform::GameObject::Create("Model Parent");
    parent->transform()->SetParent(go->transform(), false);
    auto* point = go->AddComponent<GetVehiclePointVXT>();
    point->main = platform::Handle<platform::GameObject>(go);
    point->modelParent = platform::Handle<platform::Transform>(parent->transform());
    point->currentVehicle = platform::Resources::Load<VehicleDataVXT>("Datas/Vehicles#Jetpack");
    ASSERT_NE(point->currentVehicle, nullptr);
    rt->Step();
    EXPECT_TRUE(point->IsActivated);
    EXPECT_EQ(parent->transform()->childCount(), 1) << "the vehicle's model on the point";
    EXPECT_EQ(point->Price(), point->currentVehicle->Price);

    const auto money = world->Money();
    point->OnPlayerEnter(player);
    rt->Run(3);
    ASSERT_TRUE(GiftShown());
    EXPECT_EQ(UITestDriver::TextOf("GiftGUIVXT/Panel/Name"), point->currentVehicle->Name);
    TapForRewardedAd("GiftGUIVXT/Panel/Accept", "popup_get_" + point->currentVehicle->ID, true);
    rt->Run(5);
    EXPECT_FALSE(GiftShown());
    EXPECT_TRUE(Uses().empty());
    EXPECT_FALSE(player->Graphic()->HasVehicle());
    EXPECT_MONEY_EQ(world->Money(), money);
}

// ---------------------------------------------------------------------------------------------------------
// The booster points by the player's house

class HouseBoosterPointTest : public BoosterPointsInTheTownTest {
  protected:
    static bool ButtonOn(const GetBoosterPoint* p) { return p->button.Get()->Interactable(); }
    static bool ModelShown(const GetBoosterPoint* p) {
        return p->model.Get() && p->model.Get()->gameObject()->activeSelf();
    }
    // Stands in the point's area and taps its button; the ad shown is answered earned or refused.
    void TapWithAd(GetBoosterPoint* p, bool earned) {
        StepOn(p);
        auto* point = dynamic_cast<WorldButtonVXT*>(p->button.Get());
        ASSERT_NE(point, nullptr);
        FollowTransformButtonVXT* follower = point->SpawnedFollower();
        ASSERT_NE(follower, nullptr) << "the button shows while the player stands there";
        const int shows = ads->Count("Show", AdFormat::Rewarded);
        ASSERT_TRUE(follower->button.Get()->Click());
        rt->Step();
        ASSERT_EQ(ads->Count("Show", AdFormat::Rewarded), shows + 1);
        EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), GetBoosterPoint::kAdsPlacement);
        EndRewardedAd(earned);
        ads->FireLoaded(AdFormat::Rewarded);
        Away();
    }
    static int CollectEffects() {
        int n = 0;
        for (auto* r : platform::FindObjectsOfType<ZOVExtension::RecyclableObject>())
            if (r->gameObject()->name().rfind("Lucky Box Skip", 0) == 0) ++n;
        return n;
    }
};

TEST_F(HouseBoosterPointTest, ItsButtonBuysOneUseForAnEarnedAdAndIsOffWhileThatBoosterRuns) {
    StartUp();
    const std::vector<GetBoosterPoint*> points = HousePoints();
    ASSERT_EQ(points.size(), 2u) << "the player's house only";
    for (GetBoosterPoint* p : points) {
        EXPECT_TRUE(p->transform()->IsChildOf(house->transform()));
        EXPECT_EQ(p->timeText.Get()->text(), std::to_string(p->booster->TimeUse) + "s");
    }
    GetBoosterPoint* point = points.front();
    const auto booster = point->booster;
    ASSERT_NE(booster, nullptr);
    EXPECT_TRUE(ModelShown(point));
    EXPECT_TRUE(ButtonOn(point));

    // A refused ad leaves it offered.
    TapWithAd(point, false);
    EXPECT_FALSE(boosters->IsBoosting(*booster));
    EXPECT_TRUE(ModelShown(point));
    EXPECT_TRUE(ButtonOn(point));
    EXPECT_TRUE(Uses().empty());

    // An earned one: hidden, one use placed "map", the collect effect.
    const int effects = CollectEffects();
    TapWithAd(point, true);
    EXPECT_EQ(Uses(), std::vector<std::string>{booster->ID + "/map"});
    EXPECT_TRUE(boosters->IsBoosting(*booster));
    EXPECT_FALSE(ModelShown(point));
    EXPECT_FALSE(ButtonOn(point));
    EXPECT_EQ(CollectEffects(), effects + 1);

    // Back when the use ends; a use from the play screen turns it off too, so no ad is spent for nothing.
    RunSeconds(booster->TimeUse + 1.0);
    EXPECT_TRUE(ModelShown(point));
    EXPECT_TRUE(ButtonOn(point));
    StartFromHud(*booster);
    EXPECT_FALSE(ButtonOn(point));
    EXPECT_FALSE(ModelShown(point));
    RunSeconds(booster->TimeUse + 1.0);
    EXPECT_TRUE(ButtonOn(point));
}

TEST_F(HouseBoosterPointTest, AWorldUnloadedWhileItsBoosterRunsLeavesNoSubscriptionBehind) {
    StartUp();
    GetBoosterPoint* point = HousePoints().front();
    const auto booster = point->booster;
    TapWithAd(point, true);
    ASSERT_TRUE(boosters->IsBoosting(*booster));

    auto* loader = WorldLoaderVXT::Ins();
    loader->LoadWorld(
        std::dynamic_pointer_cast<WorldDataVXT>(DataManagerVXT::Ins()->Worlds()->GetData("world_course")),
        nullptr);
    ASSERT_TRUE(rt->RunUntil([loader] { return !loader->IsLoading(); }, Frames(10)));
    rt->Run(3);
    // Only the points alive now listen for the booster's end (the course's own house has its set).
    size_t alive = 0;
    for (const GetBoosterPoint* p : HousePoints())
        if (p->booster && p->booster->HasSameID(booster.get())) {
            ++alive;
            EXPECT_FALSE(ButtonOn(p)) << "a point loaded while its booster runs starts off";
        }
    EXPECT_EQ(booster->FinishBooster.Count(), alive);
    // The use ends in the other world; the sanitizer build sees any handler of the gone point run.
    RunSeconds(booster->TimeUse + 1.0);
    EXPECT_FALSE(boosters->IsBoosting(*booster));
    for (const GetBoosterPoint* p : HousePoints()) {
        if (p->booster && p->booster->HasSameID(booster.get())) {
            EXPECT_TRUE(ButtonOn(p));
        }
    }
}

}  // namespace
