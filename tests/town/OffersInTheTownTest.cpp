// The offers in the game as it boots, in the town: the missed worker handed over at the belt's end and had
// for a rewarded ad, the bonus-money popup on its real template, and the openers of the collection popup.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/animation/CharacterAnimatorVXT.h"
#include "economy/datas/WorldWorkersExtension.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/offers/BonusMoneyManager.h"
#include "economy/offers/WorkerUtilities.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "platform/core/Time.h"
#include "platform/services/ScriptedAdsService.h"
#include "platform/ui/UITestDriver.h"
#include "play_flow/boosters/BoosterManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "screens/menus/NotifyGUIVXT.h"
#include "screens/offers/GetMissingGUI.h"
#include "screens/offers/GetMoneyGUI.h"
#include "screens/offers/JetpackGUIVXT.h"
#include "screens/offers/JetpackOfferOpenerVXT.h"
#include "screens/offers/SaveCollectionGUIVXT.h"
#include "screens/offers/SaveCollectionOpenerVXT.h"
#include "screens/world_buttons/WorldButtonVXT.h"
#include "tests/support/Matchers.h"
#include "tests/support/TownFixture.h"
#include "ui_framework/gui/GUIController.h"
#include "ui_framework/gui/RateGUI.h"

namespace {

using platform::AdFormat;
using platform::UITestDriver;
using platform::Vector3;
using ZOVExtension::BigNumber;
using ZOVExtension::GUI::GUIController;

class OffersInTheTownTest : public test_support::TownTest {
  protected:
    OffersInTheTownTest() { keepOffers = true; }

    // In play, the player parked away from the belt and the slots, with only the offer under test at work.
    void StartUp() {
        TownTest::StartUp();
        if (HasFatalFailure()) return;
        Park(Vector3(0, 0.05f, -30.0f));
        roster = WorldWorkersExtension::Workers(world.get());
        ASSERT_NE(roster, nullptr);
        ASSERT_EQ(roster->Datas.size(), 60u);
        utilities = WorkerUtilities::Ins();
        ASSERT_NE(utilities, nullptr);
        ASSERT_EQ(utilities->baseTime, 60.0f);
        ASSERT_EQ(utilities->increaseTime, 30.0f);
        ASSERT_EQ(utilities->maxGap, 2);
        platform::FindObjectOfType<BonusMoneyManager>()->SetEnabled(false);
        Opener()->SetEnabled(false);
        JetpackOpener()->SetEnabled(false);
    }
    static SaveCollectionOpenerVXT* Opener() { return platform::FindObjectOfType<SaveCollectionOpenerVXT>(); }
    static JetpackOfferOpenerVXT* JetpackOpener() {
        return platform::FindObjectOfType<JetpackOfferOpenerVXT>();
    }
    static JetpackGUIVXT* Jetpack() { return GUIController::Ins()->GetGUI<JetpackGUIVXT>(); }
    std::shared_ptr<WorkerDataVXT> Level(int index) const {
        return roster->Datas[static_cast<size_t>(index)];
    }
    // Only the worker at `index` bought (its Index becomes the highest bought).
    void OnlyBought(int index) {
        for (const auto& record : roster->Datas) record->SetBoughtCount(0);
        Level(index)->SetBoughtCount(1);
        ASSERT_EQ(roster->HighestBoughtIndex(), index);
    }
    // A conveyor worker showing the record rides the last stretch of the belt to its end.
    void Arrive(const std::shared_ptr<WorkerDataVXT>& record) {
        WorkerGeneratorVXT* generator = WorkerGeneratorVXT::Ins();
        const Vector3 end = generator->endPoint.Get()->position();
        const Vector3 start = generator->startPoint.Get()->position();
        WorkerVXT* worker = generator->SpawnWorker(end + (start - end).Normalized() * 0.3f);
        ASSERT_NE(worker, nullptr);
        worker->SetData(record);
        rt->Run(10);
        ASSERT_TRUE(worker->IsInPool) << "it reached the belt's end";
    }
    // The wait for the next offer is over.
    void WaitOver() { utilities->timer.SetNextTime(platform::Time::time() - 1.0f); }
    static GetMissingGUI* Missed() { return GUIController::Ins()->GetGUI<GetMissingGUI>(); }
    static bool Shown(const ZOVExtension::GUI::BaseGUI* gui) {
        return gui && gui->gameObject()->activeSelf();
    }
    int Events(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics->events) n += e.name == name ? 1 : 0;
        return n;
    }
    // The player's slots holding a worker of the record.
    int Holding(const WorkerDataVXT* record) const {
        int n = 0;
        for (WorkerSlotVXT* slot : house->GetUsingSlots())
            n += slot->Worker()->Data().get() == record ? 1 : 0;
        return n;
    }

    std::shared_ptr<ListWorkerDataVXT> roster;
    WorkerUtilities* utilities = nullptr;
};

// ---------------------------------------------------------------------------------------------------------
// The missed worker

TEST_F(OffersInTheTownTest, TheMissedWorkerIsOfferedAtTheBeltsEndWhenJustAboveTheBest) {
    StartUp();
    struct Case {
        int highest;
        int missed;
        bool offered;
    };
    const Case cases[] = {
        {3, 2, false},
        {3, 3, false},
        {3, 4, true},
        {3, 5, true},
        {3, 6, false},
        // From 10 on the best one itself is offered too.
        {12, 11, false},
        {12, 12, true},
        {12, 13, true},
        {12, 14, true},
        {12, 15, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "highest " << c.highest << ", missed " << c.missed);
        OnlyBought(c.highest);
        WaitOver();
        Arrive(Level(c.missed));
        EXPECT_EQ(Shown(Missed()), c.offered);
        if (!Shown(Missed())) continue;
        EXPECT_EQ(Missed()->currentSkin, Level(c.missed));
        Missed()->Close();
        rt->Run(10);
    }
    // Before its wait is over nothing is offered, whatever rides off.
    OnlyBought(3);
    utilities->timer.SetNextTime(platform::Time::time() + 30.0f);
    Arrive(Level(4));
    EXPECT_FALSE(Shown(Missed()));
}

TEST_F(OffersInTheTownTest, AnEarnedAdSeatsTheMissedWorkerCountsItBoughtAndSendsBuyWorker) {
    StartUp();
    OnlyBought(3);
    WaitOver();
    const auto missed = Level(4);
    Arrive(missed);
    GetMissingGUI* popup = Missed();
    ASSERT_TRUE(Shown(popup));
    EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "the popup pauses the game";
    EXPECT_EQ(UITestDriver::TextOf("GetMissingGUI/Panel/Price"), "$" + missed->Price.ToString());
    EXPECT_EQ(UITestDriver::TextOf("GetMissingGUI/Panel/Income"), "$" + missed->Income.ToString() + "/s");
    // The worker walks in place on real time.
    CharacterAnimatorVXT* animator = popup->graphic.Get()->Model()->Animator();
    EXPECT_EQ(animator->CurrentState(), AnimationState::Locomotion);
    EXPECT_EQ(popup->graphic.Get()->MoveSpeed(), 1.0f);
    const double gameTime = platform::Time::time();
    RunSeconds(1.0);
    EXPECT_EQ(platform::Time::time(), gameTime);
    EXPECT_GT(animator->GetAnimator()->CurrentStateTime(), 0.5f) << "on real time";

    const int freeBefore = house->AvailableCount();
    const BigNumber money = world->Money();
    analytics->events.clear();
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    ASSERT_TRUE(UITestDriver::Tap("GetMissingGUI/Panel/Get Button"));
    EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), GetMissingGUI::kPlacement);
    EndRewardedAd(true);
    RunSeconds(1.0);

    EXPECT_EQ(Holding(missed.get()), 1) << "seated in the player's house";
    EXPECT_EQ(house->AvailableCount(), freeBefore - 1);
    EXPECT_EQ(missed->BoughtCount(), 1);
    EXPECT_EQ(roster->HighestBoughtIndex(), 4);
    EXPECT_MONEY_EQ(world->Money(), money) << "paid by the ad, not with money";
    bool sent = false;
    for (const auto& e : analytics->events)
        if (e.name == "buy_worker") {
            ASSERT_EQ(e.parameters.size(), 2u);
            EXPECT_EQ(std::get<std::string>(e.parameters[0].value), missed->ID);
            EXPECT_EQ(std::get<std::string>(e.parameters[1].value), "1");
            sent = true;
        }
    EXPECT_TRUE(sent) << "buy_worker sent";
    // Finished once, as taken: no refusal, the wait starts again as long as before.
    EXPECT_EQ(utilities->rejectCount, 0);
    EXPECT_EQ(utilities->timer.timeDelay, 60.0f);
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(OffersInTheTownTest, AFullHouseSellsItsCheapestWorkerToSeatTheMissedOne) {
    StartUp();
    OnlyBought(3);
    // Every free slot filled, the cheapest (level 1) in the third.
    const auto free = house->GetAvailableSlots();
    ASSERT_GE(free.size(), 3u);
    for (size_t i = 0; i < free.size(); ++i) free[i]->InitWorker(Level(i == 2 ? 1 : 2));
    ASSERT_FALSE(house->HasAvailableSlot());
    WaitOver();
    Arrive(Level(5));
    ASSERT_TRUE(Shown(Missed()));
    const BigNumber money = world->Money();
    const BigNumber waiting = free[2]->Producer()->CurrentValue();
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    ASSERT_TRUE(UITestDriver::Tap("GetMissingGUI/Panel/Get Button"));
    EndRewardedAd(true);
    EXPECT_EQ(free[2]->Worker()->Data(), Level(5)) << "in the slot of the cheapest";
    EXPECT_EQ(Holding(Level(1).get()), 0);
    EXPECT_MONEY_NEAR(world->Money(), money + Level(1)->Price * 0.5 + waiting)
        << "the cheapest sold for half its price, its waiting money collected";
    EXPECT_EQ(Events("sell_worker"), 1);
}

TEST_F(OffersInTheTownTest, ClosingFinishesTheOfferWithFalseOnceAndEachRefusalLengthensTheWait) {
    StartUp();
    // Nothing else rides off the belt in the meantime: no new workers, and the last ones off it while no
    // offer can come.
    WorkerGeneratorVXT::Ins()->SetEnabled(false);
    utilities->timer.SetNextTime(1.0e9f);
    ASSERT_TRUE(rt->RunUntil([] { return WorkerGeneratorVXT::Ins()->Workers().empty(); }, 20 * 120));
    OnlyBought(3);
    for (int refusal = 1; refusal <= 2; ++refusal) {
        SCOPED_TRACE(refusal);
        WaitOver();
        Arrive(Level(4));
        ASSERT_TRUE(Shown(Missed()));
        ASSERT_TRUE(UITestDriver::Tap("GetMissingGUI/Panel/Close Button"));
        Missed()->Close();  // a second closing reports nothing more
        rt->Run(10);
        EXPECT_EQ(utilities->rejectCount, refusal);
        EXPECT_EQ(utilities->timer.timeDelay, 60.0f + 30.0f * refusal);
    }
    // 120 s after the second refusal: not a moment before.
    RunSeconds(119.0);
    Arrive(Level(4));
    EXPECT_FALSE(Shown(Missed()));
    RunSeconds(1.5);
    Arrive(Level(4));
    EXPECT_TRUE(Shown(Missed()));

    // An offer replaced by a new one is finished with false first; the new one once more when closed.
    int newer = 0;
    Missed()->SetData(Level(5), [&](bool completed) { newer += completed ? 100 : 1; });
    EXPECT_EQ(utilities->rejectCount, 3);
    Missed()->Close();
    EXPECT_EQ(newer, 1);
    EXPECT_EQ(utilities->rejectCount, 3);
}

TEST_F(OffersInTheTownTest, WithNoSlotToGiveTheMissedWorkerShowsFullSlotAndGrantsNothing) {
    StartUp();
    OnlyBought(3);
    WaitOver();
    Arrive(Level(4));
    ASSERT_TRUE(Shown(Missed()));
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    for (WorkerSlotVXT* slot : house->GetAvailableSlots()) slot->SetLock(true);

    // Before the ad: no slot, no ad, the offer stays.
    const int shown = ads->Count("Show", AdFormat::Rewarded);
    ASSERT_TRUE(UITestDriver::Tap("GetMissingGUI/Panel/Get Button"));
    rt->Step();
    EXPECT_EQ(LastNotice(), WorkerVXT::kFullSlot);
    EXPECT_EQ(ads->Count("Show", AdFormat::Rewarded), shown) << "no ad";
    EXPECT_TRUE(Shown(Missed()));

    // A slot at the tap, none left when the ad pays: nothing granted or counted, the offer stays.
    house->slots.front().Get()->SetLock(false);
    ASSERT_TRUE(UITestDriver::Tap("GetMissingGUI/Panel/Get Button"));
    EXPECT_EQ(ads->Count("Show", AdFormat::Rewarded), shown + 1);
    house->slots.front().Get()->SetLock(true);
    analytics->events.clear();
    platform::FindObjectOfType<NotifyGUIVXT>(true)->contentText.Get()->SetText("");
    EndRewardedAd(true);
    EXPECT_EQ(LastNotice(), WorkerVXT::kFullSlot);
    EXPECT_EQ(Level(4)->BoughtCount(), 0);
    EXPECT_EQ(Holding(Level(4).get()), 0);
    EXPECT_EQ(Events("buy_worker"), 0);
    EXPECT_TRUE(Shown(Missed()));
    EXPECT_EQ(utilities->rejectCount, 0);
    Missed()->Close();
    EXPECT_EQ(utilities->rejectCount, 1);
}

// ---------------------------------------------------------------------------------------------------------
// The bonus-money popup

class BonusMoneyInTheTownTest : public OffersInTheTownTest {
  protected:
    static GetMoneyGUI* Money() { return GUIController::Ins()->GetGUI<GetMoneyGUI>(); }
    GetMoneyGUI* OpenMoney() {
        GetMoneyGUI* gui = GUIController::Ins()->Open<GetMoneyGUI>();
        rt->Run(5);
        return gui;
    }
    void CloseMoney() {
        Money()->Close();
        rt->Run(10);
    }
    // The highlighted row's index, and what every row shows.
    int Highlighted() {
        int at = -1, i = 0;
        for (const auto& h : Money()->listItem.Get()->UsingItems()) {
            if (h.Get()->rewardText.Get()->fontSize == GetMoneyItem::kHighlightFontSize) at = i;
            ++i;
        }
        return at;
    }
    std::vector<std::string> RowTexts() {
        std::vector<std::string> texts;
        for (const auto& h : Money()->listItem.Get()->UsingItems())
            texts.push_back(h.Get()->rewardText.Get()->text());
        return texts;
    }
    // Every Get while the test looks: its amount, coins and source.
    struct Got {
        BigNumber amount;
        int coins;
        MoneySource source;
    };
    void Watch() {
        token = WorldDataVXT::OnGetMoney.Subscribe([this](const BigNumber& a, int q, MoneySource s) {
            gets.push_back({a, q, s});
        });
    }

    std::vector<Got> gets;
    platform::EventToken token;
};

TEST_F(BonusMoneyInTheTownTest, EachOpeningHighlightsTheNextRewardAndTheRowStartsAgainWithANewBase) {
    StartUp();
    ASSERT_EQ(Money()->rewardData.size(), 3u);
    EXPECT_EQ(Money()->bonusMultiplier, 3);
    // The base is the bonus money of the next worker to buy (nothing bought: the second of the ladder).
    const BigNumber base = Level(1)->BonusMoney;
    const std::vector<std::string> row{base.ToString(), (base * 2.0f).ToString(), (base * 3.0f).ToString()};
    for (int expected : {0, 1, 2}) {
        SCOPED_TRACE(expected);
        OpenMoney();
        EXPECT_EQ(UITestDriver::TextOf("GetMoneyGUI/Panel/Get More Button/Label"), "Get X3");
        EXPECT_EQ(Highlighted(), expected);
        EXPECT_EQ(RowTexts(), row);
        EXPECT_EQ(Money()->listItem.Get()->UsingItems().back().Get()->next.Get()->activeSelf(), false)
            << "no arrow after the last reward";
        CloseMoney();
    }
    // After the last: the first again, with the base of the worker now next to buy.
    OnlyBought(2);
    OpenMoney();
    EXPECT_EQ(Highlighted(), 0);
    EXPECT_EQ(RowTexts().front(), Level(3)->BonusMoney.ToString());
    CloseMoney();
    // A world load takes a new base, so the next opening highlights the second reward.
    WorldLoaderVXT::OnLoadWorldComplete.Invoke(world);
    OpenMoney();
    EXPECT_EQ(Highlighted(), 1);
    CloseMoney();
}

TEST_F(BonusMoneyInTheTownTest, GetPaysTheHighlightedRewardAtOnceWithoutAnInterstitialAndAfterOneWithIt) {
    StartUp();
    Watch();
    // Below the interstitials' level (2): no interstitial, paid at once.
    OpenMoney();
    const BigNumber first = Money()->baseReward * 1.0f;
    const BigNumber money = world->Money();
    ASSERT_TRUE(UITestDriver::Tap("GetMoneyGUI/Panel/Get Button"));
    UITestDriver::Tap("GetMoneyGUI/Panel/Get Button");  // a double tap, on a popup already closing
    Money()->ClickGet();
    rt->Step();
    ASSERT_EQ(gets.size(), 1u) << "paid once";
    EXPECT_MONEY_EQ(gets[0].amount, first);
    EXPECT_EQ(gets[0].coins, 10);
    EXPECT_EQ(gets[0].source, MoneySource::Reward);
    EXPECT_MONEY_EQ(world->Money(), money + first);
    EXPECT_EQ(ads->Count("Show", AdFormat::Interstitial), 0);
    rt->Run(10);
    EXPECT_FALSE(Shown(Money()));

    // From the interstitials' level on, with one allowed: paid once it has closed; "get more" meanwhile
    // does nothing.
    OnlyBought(2);
    ads->FireInitialized();
    rt->Step();
    ads->FireLoaded(AdFormat::Interstitial);
    ads->FireLoaded(AdFormat::Rewarded);
    RunSeconds(61.0);
    OpenMoney();
    const BigNumber second = Money()->baseReward * 2.0f;
    gets.clear();
    ASSERT_TRUE(UITestDriver::Tap("GetMoneyGUI/Panel/Get Button"));
    EXPECT_EQ(ads->LastShownPlacement(AdFormat::Interstitial), GetMoneyGUI::kGetPlacement);
    ASSERT_TRUE(UITestDriver::Tap("GetMoneyGUI/Panel/Get More Button"));
    EXPECT_EQ(ads->Count("Show", AdFormat::Rewarded), 0) << "one payment per opening";
    rt->Run(5);
    EXPECT_TRUE(gets.empty()) << "nothing before the interstitial closes";
    ads->FireDisplayed(AdFormat::Interstitial);
    ads->FireHidden(AdFormat::Interstitial);
    rt->Run(3);
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_MONEY_EQ(gets[0].amount, second);
    EXPECT_EQ(gets[0].coins, 10);
    rt->Run(10);
    EXPECT_FALSE(Shown(Money()));
}

TEST_F(BonusMoneyInTheTownTest, GetMorePaysTheBonusOnlyAfterAnEarnedAd) {
    StartUp();
    Watch();
    ads->FireLoaded(AdFormat::Rewarded);
    OpenMoney();
    const BigNumber reward = Money()->baseReward * 1.0f;
    // A refused ad: nothing paid, the popup stays.
    ASSERT_TRUE(UITestDriver::Tap("GetMoneyGUI/Panel/Get More Button"));
    EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), GetMoneyGUI::kGetMorePlacement);
    EndRewardedAd(false);
    EXPECT_TRUE(gets.empty());
    EXPECT_TRUE(Shown(Money()));
    // An earned one: the reward times the bonus multiplier, once, and the popup closes.
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    ASSERT_TRUE(UITestDriver::Tap("GetMoneyGUI/Panel/Get More Button"));
    ASSERT_TRUE(UITestDriver::Tap("GetMoneyGUI/Panel/Get Button")) << "get while get more's ad plays";
    EndRewardedAd(true);
    Money()->ClickGetMore();
    Money()->ClickGet();
    rt->Run(3);
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_MONEY_EQ(gets[0].amount, reward * 3.0);
    EXPECT_EQ(gets[0].coins, 10);
    EXPECT_EQ(gets[0].source, MoneySource::Reward);
    rt->Run(10);
    EXPECT_FALSE(Shown(Money()));
}

// ---------------------------------------------------------------------------------------------------------
// The vehicle offer

class JetpackOfferInTheTownTest : public OffersInTheTownTest {
  protected:
    JetpackGUIVXT* OpenJetpack() {
        JetpackGUIVXT* gui = GUIController::Ins()->Open<JetpackGUIVXT>();
        rt->Run(5);
        return gui;
    }
    int Uses(const std::string& placement) const {
        int n = 0;
        for (const auto& e : analytics->events)
            if (e.name == BoosterManagerVXT::kUseEvent && e.parameters.size() == 2 &&
                std::get<std::string>(e.parameters[1].value) == placement)
                ++n;
        return n;
    }
    // An interstitial loaded and its spacing over (no missed worker offered meanwhile).
    void AllowInterstitials() {
        utilities->timer.SetNextTime(platform::Time::time() + 1.0e6f);
        ads->FireInitialized();
        rt->Step();
        ads->FireLoaded(AdFormat::Interstitial);
        RunSeconds(61.0);
    }
};

TEST_F(JetpackOfferInTheTownTest, AnEarnedAdStartsTheVehicleBoosterAndTheClosingShowsItsInterstitial) {
    StartUp();
    JetpackGUIVXT* popup = OpenJetpack();
    ASSERT_TRUE(Shown(popup));
    ASSERT_NE(popup->booster, nullptr);
    EXPECT_EQ(popup->booster->ID, "booster_jetpack");
    EXPECT_EQ(platform::Time::timeScale(), 0.0f) << "the popup pauses the game";
    EXPECT_EQ(UITestDriver::TextOf("JetpackGUIVXT/Panel/Description"), popup->booster->Description);
    // The skin in use rides the vehicle, moving on real time.
    CharacterGraphicVXT* figure = popup->graphic.Get();
    ASSERT_NE(figure->Model(), nullptr);
    EXPECT_EQ(figure->CurrentVehicle(), popup->vehicle);
    EXPECT_FALSE(figure->Model()->VehicleModels().empty()) << "the jetpack on its back";
    CharacterAnimatorVXT* animator = figure->Model()->Animator();
    RunSeconds(1.0);
    EXPECT_GT(animator->GetAnimator()->CurrentStateTime(), 0.5f) << "on real time";

    BoosterManagerVXT* boosters = BoosterManagerVXT::Ins();
    analytics->events.clear();
    // A refused ad grants nothing and leaves the popup open.
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    ASSERT_TRUE(UITestDriver::Tap("JetpackGUIVXT/Panel/Get Button"));
    EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), "popup_get_booster_jetpack");
    EndRewardedAd(false);
    EXPECT_FALSE(boosters->IsBoosting(*popup->booster));
    EXPECT_TRUE(Shown(popup));
    // An earned one starts the booster from the popup, once, and the popup closes.
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    ASSERT_TRUE(UITestDriver::Tap("JetpackGUIVXT/Panel/Get Button"));
    UITestDriver::Tap("JetpackGUIVXT/Panel/Get Button");  // a double tap while the ad plays
    EXPECT_EQ(ads->Count("Show", AdFormat::Rewarded), 2);
    EndRewardedAd(true);
    RunSeconds(0.5);
    EXPECT_TRUE(boosters->IsBoosting(*popup->booster));
    EXPECT_EQ(Uses(JetpackGUIVXT::kBoosterPlacement), 1);
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(JetpackOfferInTheTownTest, ClosingShowsTheInterstitialFirstAndClosesAfterIt) {
    StartUp();
    OnlyBought(2);
    AllowInterstitials();
    JetpackGUIVXT* popup = OpenJetpack();
    ASSERT_TRUE(UITestDriver::Tap("JetpackGUIVXT/Panel/Close Button"));
    UITestDriver::Tap("JetpackGUIVXT/Panel/Close Button");  // a second tap asks for nothing more
    EXPECT_EQ(ads->Count("Show", AdFormat::Interstitial), 1);
    EXPECT_EQ(ads->LastShownPlacement(AdFormat::Interstitial), JetpackGUIVXT::kClosePlacement);
    rt->Run(10);
    EXPECT_TRUE(Shown(popup)) << "open while the interstitial plays";
    ads->FireDisplayed(AdFormat::Interstitial);
    ads->FireHidden(AdFormat::Interstitial);
    rt->Run(15);
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(BoosterManagerVXT::Ins()->IsBoosting(*popup->booster));

    // Without an interstitial to show, the closing comes at once.
    const int shown = ads->Count("Show", AdFormat::Interstitial);
    OpenJetpack();
    ASSERT_TRUE(UITestDriver::Tap("JetpackGUIVXT/Panel/Close Button"));
    rt->Run(15);
    EXPECT_EQ(ads->Count("Show", AdFormat::Interstitial), shown);
    EXPECT_FALSE(Shown(popup));
}

// ---------------------------------------------------------------------------------------------------------
// The openers

TEST_F(OffersInTheTownTest, TheCollectionOpensOnceTheWorkerThatRaisedTheBestHasSatDown) {
    StartUp();
    Opener()->SetEnabled(true);
    world->SetMoney(BigNumber(1.0e30));
    const auto collection = [] { return GUIController::Ins()->GetGUI<SaveCollectionGUIVXT>(); };
    // A purchase of the best worker so far: nothing while it walks home.
    WorkerVXT* worker = nullptr;
    for (WorkerVXT* w : WorkerGeneratorVXT::Ins()->Workers())
        if (w->Data() && !w->IsBought() && w->Data()->Index > roster->HighestBoughtIndex() &&
            !w->Data()->IsLuckyBox())
            worker = w;
    ASSERT_NE(worker, nullptr) << "a worker above the best on the belt";
    auto* button = dynamic_cast<WorldButtonVXT*>(worker->buyButton.Get());
    ASSERT_TRUE(button && button->OnClickEvent);
    button->OnClickEvent();
    ASSERT_TRUE(worker->IsMovingToSlot());
    rt->Run(5);
    EXPECT_FALSE(Shown(collection())) << "not while it walks";
    // Seated while another popup is open (the rating, which does not pause the game): it waits for it.
    GUIController::Ins()->Open<ZOVExtension::GUI::RateGUI>();
    ASSERT_TRUE(rt->RunUntil([&] { return !worker->IsMovingToSlot(); }, 20 * 60));
    rt->Run(5);
    EXPECT_FALSE(Shown(collection()));
    GUIController::Ins()->GetGUI<ZOVExtension::GUI::RateGUI>()->CloseWithoutChoice();
    rt->Run(10);
    EXPECT_TRUE(Shown(collection())) << "opened once the other closed";
    collection()->Close();
    rt->Run(10);
    // A purchase of a worker that is not above the best opens nothing.
    Level(0)->BeBought();
    rt->Run(10);
    EXPECT_FALSE(Shown(collection()));
}

TEST_F(OffersInTheTownTest, TheVehicleOfferOpensOnceAfterItsMinutesOfPlay) {
    StartUp();
    JetpackOfferOpenerVXT* opener = JetpackOpener();
    EXPECT_EQ(opener->playSeconds, 180.0f) << "three minutes in the game";
    // Shortened here, and no missed worker in the way.
    opener->playSeconds = 20.0f;
    utilities->timer.SetNextTime(platform::Time::time() + 1.0e6f);
    opener->SetEnabled(true);
    RunSeconds(15.0);
    EXPECT_FALSE(Shown(Jetpack()));
    // A paused game is not play: another popup holds it a while.
    GUIController::Ins()->Open<SaveCollectionGUIVXT>();
    RunSeconds(10.0);
    EXPECT_FALSE(Shown(Jetpack()));
    GUIController::Ins()->GetGUI<SaveCollectionGUIVXT>()->Close();
    RunSeconds(3.0);
    EXPECT_FALSE(Shown(Jetpack())) << "two seconds of play still to come";
    RunSeconds(3.0);
    ASSERT_TRUE(Shown(Jetpack()));
    EXPECT_TRUE(opener->HasOpened());
    // Once per run.
    Jetpack()->Close();
    RunSeconds(25.0);
    EXPECT_FALSE(Shown(Jetpack()));
}

}  // namespace
