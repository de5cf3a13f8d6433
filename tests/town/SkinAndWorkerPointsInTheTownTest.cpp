// The town's skin point and worker point in the running game, seeded and headless on the tests' ads double:
// which of their two ad buttons each shows by the remote "trigger_ads" flag, the ring that pushes the
// player out and asks for the watched ads, the skin owned and worn once they are paid (and the point gone
// when the skin is owned anywhere), the worker walking into the player's house without a purchase, "Full
// Slot" before any ad when the house has no slot to give, and the next worker after the refill delay.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "characters/graphic/CharacterGraphicVXT.h"
#include "economy/datas/WorldWorkersExtension.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/points/GetSkinPointVXT.h"
#include "economy/points/GetWorkerPoint.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "platform/core/GameObject.h"
#include "platform/services/ScriptedAdsService.h"
#include "play_flow/AppRemoteDatasVXT.h"
#include "play_flow/datas/ShopDataVXT.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "screens/world_buttons/TriggerAdsButton.h"
#include "screens/world_buttons/WatchAdsButton.h"
#include "tests/support/Matchers.h"
#include "tests/support/TownFixture.h"

namespace {

using platform::AdFormat;
using platform::GameObject;
using platform::Vector3;

bool Shown(const platform::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

class PointsInTheTownTest : public test_support::TownTest {
  protected:
    // Booted with the remote flag as given and the first-time hints answered; in play.
    void StartUpWith(bool triggerAds) {
        AnswerFirstHints();
        // Through the remote configuration, as a fetched value reaches the game.
        if (!triggerAds) remote->fetchResult = std::map<std::string, std::string>{{"trigger_ads", "0"}};
        BootFirstScene();
        if (HasFatalFailure()) return;
        StartPlay();
        if (HasFatalFailure()) return;
        house = WorkerHouseVXT::PlayerHouse();
        world = WorldLoaderVXT::PlayedWorld();
        ASSERT_NE(house, nullptr);
        skinPoint = platform::FindObjectOfType<GetSkinPointVXT>();
        workerPoint = platform::FindObjectOfType<GetWorkerPoint>();
        ASSERT_NE(skinPoint, nullptr);
        ASSERT_NE(workerPoint, nullptr);
        ads->FireLoaded(AdFormat::Rewarded);
        rt->Run(2);
    }
    // The player steps onto a point's pad and stays for a while (or until pushed away).
    void StandOn(const platform::Component* point, double seconds) {
        Park(point->transform()->position() + Vector3(0, 0.1f, 0));
        RunSeconds(seconds);
    }
    float DistanceTo(const platform::Component* point) const {
        Vector3 d = player->transform()->position() - point->transform()->position();
        d.y = 0.0f;
        return d.Magnitude();
    }
    // Taps the tap button of a point while the player stands in its area.
    static bool Tap(const platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint>& button) {
        auto* point = dynamic_cast<WatchAdsButton*>(button.Get());
        TextButtonVXT* follower = point ? point->SpawnedFollower() : nullptr;
        platform::Button* b = follower ? follower->button.Get() : nullptr;
        return b && b->Click();
    }
    // The rewarded ad shown is watched to its end; then the push it came with dies down.
    void EarnAd() {
        EndRewardedAd(true);
        ads->FireLoaded(AdFormat::Rewarded);
        RunSeconds(2.0);
    }
    static DataManagerVXT* Bank() { return DataManagerVXT::Ins(); }
    std::shared_ptr<ShopDataVXT> Ninja() const { return skinPoint->skinData; }
    std::string PlayerModel() const {
        const CharacterModelVXT* model = player->Graphic()->Model();
        return model ? model->gameObject()->name() : "";
    }

    GetSkinPointVXT* skinPoint = nullptr;
    GetWorkerPoint* workerPoint = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// The skin point

struct SkinStart {
    const char* name;
    bool triggerAds;
    bool owned;
};

class SkinPointStart : public PointsInTheTownTest, public ::testing::WithParamInterface<SkinStart> {};

TEST_P(SkinPointStart, ShowsTheRingTheTapButtonOrNothing) {
    const SkinStart& c = GetParam();
    if (c.owned) platform::PlayerPrefs::SetInt("FEATURE_OWNED_skin_ninja", 1);
    StartUpWith(c.triggerAds);
    const int price = skinPoint->skinData->AdsPrice;
    const bool offered = !c.owned;
    EXPECT_EQ(Shown(skinPoint->main.Get()->transform()), offered);
    EXPECT_EQ(Shown(skinPoint->triggerAds.GetComponent()), offered && c.triggerAds);
    EXPECT_EQ(Shown(skinPoint->watchAds.GetComponent()), offered && !c.triggerAds);
    Bank()->SetWatchCount(price);
    if (!offered) {
        // Owned before the start: nothing to stand on, nothing asked for.
        StandOn(skinPoint, 1.5);
        EXPECT_EQ(Bank()->WatchCount(), price);
        EXPECT_EQ(ads->Count("Show", AdFormat::Rewarded), 0);
        return;
    }
    EXPECT_EQ(skinPoint->typeWatchAds, c.triggerAds ? TypeWatchAds::TriggerAds : TypeWatchAds::ButtonAds);
    EXPECT_EQ((c.triggerAds ? skinPoint->triggerAds : skinPoint->watchAds).Get()->Total(), price);
    EXPECT_EQ(skinPoint->modelParent.Get()->childCount(), 1) << "the skin's figure stands on the point";
    StandOn(skinPoint, 1.5);
    if (c.triggerAds) {
        // A second in the ring: pushed out, the banked ads spent at once, the skin owned and worn.
        EXPECT_GT(DistanceTo(skinPoint), 1.0f) << "pushed out of the ring";
        EXPECT_EQ(ads->Count("Show", AdFormat::Rewarded), 0);
        EXPECT_EQ(Bank()->WatchCount(), 0);
        EXPECT_TRUE(Ninja()->IsOwned());
        EXPECT_EQ(PlayerModel().rfind("Model Ninja", 0), 0u) << PlayerModel();
        EXPECT_FALSE(Shown(skinPoint->main.Get()->transform()));
        EXPECT_FALSE(Shown(skinPoint->triggerAds.GetComponent()));
        return;
    }
    // The tap button: standing there asks for nothing; owning the skin elsewhere (the shop, a collection)
    // hides the point and its button at once.
    EXPECT_EQ(Bank()->WatchCount(), price);
    EXPECT_FALSE(Ninja()->IsOwned());
    Ninja()->Own("");
    EXPECT_FALSE(Shown(skinPoint->main.Get()->transform()));
    EXPECT_FALSE(Shown(skinPoint->watchAds.GetComponent()));
    EXPECT_FALSE(Shown(skinPoint->triggerAds.GetComponent()));
    EXPECT_FALSE(Tap(skinPoint->watchAds));
    EXPECT_EQ(Bank()->WatchCount(), price);
}

INSTANTIATE_TEST_SUITE_P(Cases, SkinPointStart,
                         ::testing::Values(SkinStart{"RingOffered", true, false},
                                           SkinStart{"TapButtonOffered", false, false},
                                           SkinStart{"OwnedWithRing", true, true},
                                           SkinStart{"OwnedWithTapButton", false, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PointsInTheTownTest, TheSkinRingPushesThePlayerOutAndPaysOneAdARingUntilTheBankReachesItsPrice) {
    StartUpWith(true);
    const int price = skinPoint->skinData->AdsPrice;
    ASSERT_GE(price, 2);
    ASSERT_EQ(Bank()->WatchCount(), 0);

    // Leaving before the ring is full asks for nothing.
    StandOn(skinPoint, 0.5);
    Park(skinPoint->transform()->position() + Vector3(0, 0.1f, -6));
    RunSeconds(1.5);
    EXPECT_EQ(ads->Count("Show", AdFormat::Rewarded), 0);

    // Each full ring pushes the player out and shows one ad at the ring's placement; an earned one is banked.
    for (int watched = 1; watched <= price; ++watched) {
        StandOn(skinPoint, 1.5);
        EXPECT_GT(DistanceTo(skinPoint), 1.0f) << "pushed out of the ring";
        ASSERT_EQ(ads->Count("Show", AdFormat::Rewarded), watched);
        EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), "skin_point");
        EXPECT_FALSE(Ninja()->IsOwned());
        EarnAd();
        EXPECT_EQ(Bank()->WatchCount(), watched < price ? watched : 0);
    }
    // The ad that brought the bank to the price paid: owned and worn, the point gone.
    EXPECT_TRUE(Ninja()->IsOwned());
    EXPECT_EQ(PlayerModel().rfind("Model Ninja", 0), 0u) << PlayerModel();
    EXPECT_FALSE(Shown(skinPoint->main.Get()->transform()));
    EXPECT_FALSE(Shown(skinPoint->triggerAds.GetComponent()));
}

// ---------------------------------------------------------------------------------------------------------
// The worker point

class WorkerPointPaths : public PointsInTheTownTest, public ::testing::WithParamInterface<bool> {
  protected:
    // Takes the point's worker the way the path does: 1 s in the ring, or a tap of its button.
    void Take() {
        if (GetParam()) {
            StandOn(workerPoint, 1.5);
            EXPECT_GT(DistanceTo(workerPoint), 1.0f) << "pushed out of the ring";
        } else {
            StandOn(workerPoint, 0.3);
            EXPECT_TRUE(Tap(workerPoint->watchAds));
            rt->Step();
        }
        // Away from the point while the ad plays and the push dies down.
        Park(workerPoint->transform()->position() + Vector3(0, 0.1f, -8));
        rt->Run(2);
    }
    const platform::Component* ShownButton() const {
        return (GetParam() ? workerPoint->triggerAds : workerPoint->watchAds).GetComponent();
    }
    std::shared_ptr<WorkerDataVXT> Record(const char* id) const {
        const auto all = WorldWorkersExtension::AllWorkers(world.get());
        return all ? all->GetData(id) : nullptr;
    }
};

TEST_P(WorkerPointPaths, FullSlotBeforeAnyAdThenTheCheapestSoldAndTheNextWorkerAfterTheRefill) {
    StartUpWith(GetParam());
    const auto offered = workerPoint->data;
    ASSERT_NE(offered, nullptr);
    const int price = offered->AdsPrice;
    ASSERT_GT(price, 0);
    ASSERT_TRUE(workerPoint->readySpawn);
    WorkerVXT* onPoint = workerPoint->worker.Get();
    ASSERT_NE(onPoint, nullptr);
    EXPECT_TRUE(onPoint->IsBought()) << "no buy button";
    EXPECT_EQ(onPoint->Data(), offered);
    EXPECT_TRUE(Shown(ShownButton()));

    // No slot to give (every slot locked): "Full Slot", no ad shown, nothing spent, the offer stays.
    for (const auto& s : house->slots) s.Get()->SetLock(true);
    Bank()->SetWatchCount(price - 1);
    Take();
    EXPECT_EQ(LastNotice(), WorkerVXT::kFullSlot);
    EXPECT_EQ(ads->Count("Show", AdFormat::Rewarded), 0);
    EXPECT_EQ(Bank()->WatchCount(), price - 1);
    EXPECT_TRUE(workerPoint->readySpawn);
    EXPECT_EQ(workerPoint->worker.Get(), onPoint);
    EXPECT_TRUE(Shown(ShownButton()));

    // A full house: every slot holds a Cleaner but one holds an Intern with money waiting. The ad that
    // completes the bank pays; the Intern is sold first (half its price and its money) and the point's
    // worker walks into its slot.
    const auto intern = Record("worker_intern");
    const auto cleaner = Record("worker_cleaner");
    ASSERT_TRUE(intern && cleaner);
    WorkerSlotVXT* cheapest = nullptr;
    for (const auto& s : house->slots) {
        WorkerSlotVXT* slot = s.Get();
        slot->SetLock(false);
        if (!slot->CanGetWorker()) continue;
        const bool isCheapest = !cheapest && slot != house->slots.front().Get();
        slot->InitWorker(isCheapest ? intern : cleaner);
        if (isCheapest) cheapest = slot;
    }
    ASSERT_NE(cheapest, nullptr);
    cheapest->Producer()->SetCurrentValue(ZOVExtension::BigNumber(7.0));
    ASSERT_FALSE(house->HasAvailableSlot());
    const auto generator = WorkerGeneratorVXT::Ins();
    const int highest = generator->HighestBoughtIndex();
    RunSeconds(2.0);  // the first ring's push gone
    std::vector<std::pair<MoneySource, double>> paid;
    auto token = WorldDataVXT::OnGetMoney.Subscribe(
        [&](const ZOVExtension::BigNumber& amount, int, MoneySource source) {
            paid.emplace_back(source, amount.ToDouble());
        });
    const double waiting = cheapest->Producer()->CurrentValue().ToDouble();
    Take();
    ASSERT_EQ(ads->Count("Show", AdFormat::Rewarded), 1);
    EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), "worker_point");
    EXPECT_TRUE(paid.empty()) << "nothing is sold before the ads are paid";
    EarnAd();
    EXPECT_EQ(Bank()->WatchCount(), 0);
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0], std::make_pair(MoneySource::Sold, (intern->Price * 0.5).ToDouble()));
    EXPECT_EQ(paid[1].first, MoneySource::Collected);
    EXPECT_GE(paid[1].second, waiting) << "its waiting money, grown while the ads played";
    EXPECT_EQ(cheapest->Worker(), onPoint);
    EXPECT_EQ(onPoint->CurrentSlot(), cheapest);
    EXPECT_FALSE(workerPoint->readySpawn);
    EXPECT_EQ(workerPoint->worker.Get(), nullptr) << "the house's now";
    EXPECT_FALSE(Shown(ShownButton()));
    // No purchase: no bought count moves, and so neither does the belt's choice.
    EXPECT_EQ(offered->BoughtCount(), 0);
    generator->CalculateConfigs();
    EXPECT_EQ(generator->HighestBoughtIndex(), highest);

    // It walks in and earns like a bought one.
    RunSeconds(20.0);
    EXPECT_FALSE(onPoint->IsMovingToSlot());
    EXPECT_TRUE(cheapest->Producer()->IsActivated);

    // The next worker comes with the first firing of the refill caller.
    workerPoint->callSpawn.SetDelayTime(2.0f);
    workerPoint->callSpawn.ResetNextTime();
    RunSeconds(2.5);
    EXPECT_TRUE(workerPoint->readySpawn);
    ASSERT_NE(workerPoint->worker.Get(), nullptr);
    EXPECT_NE(workerPoint->worker.Get(), onPoint);
    EXPECT_EQ(workerPoint->worker.Get()->Data(), offered);
    EXPECT_TRUE(Shown(ShownButton()));
}

INSTANTIATE_TEST_SUITE_P(Paths, WorkerPointPaths, ::testing::Bool(),
                         [](const auto& param) { return std::string(param.param ? "Ring" : "TapButton"); });

}  // namespace
