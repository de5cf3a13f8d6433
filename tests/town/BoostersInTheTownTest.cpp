// The game's boosters in play in the town, started from the play screen's booster buttons as a player taps
// them, with the scripted ads: each authored booster acts from its start to its end, the buttons' looks and
// taps, the countdowns on the scaled clock, and the income of a seated worker under the income booster.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/slots/MoneyProducerVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "framework/manager/ZOVEManager.h"
#include "platform/core/Time.h"
#include "platform/ui/UITestDriver.h"
#include "play_flow/boosters/BoosterManagerVXT.h"
#include "play_flow/boosters/HighJumpBoosterVXT.h"
#include "screens/booster/BoosterButtonVXT.h"
#include "screens/menus/RestartGameGUIPVXT.h"
#include "screens/world_buttons/WorldButtonVXT.h"
#include "tests/support/BoosterEffects.h"
#include "tests/support/Matchers.h"
#include "tests/support/TownFixture.h"
#include "ui_framework/gui/GUIController.h"

namespace {

using platform::AdFormat;
using platform::UITestDriver;
using platform::Vector3;
using test_support::AuthoredBoosters;
using test_support::BoosterEffectOn;
using ZOVExtension::BigNumber;

// Drives the town's booster buttons with scripted taps and ads, then compares three views of the
// result: what the manager says is running, the on and off events it raises, and the flags on the
// player. Each test calls StartUp first, because that finds the manager, subscribes to the state
// event and clears the analytics log. From then on the subscription fills changes and
// effectAtEvent in the order the events arrive. Time moves only when a test steps or runs the
// runtime, so a booster's end is reached by running the clock past its TimeUse.
class BoostersInTheTownTest : public test_support::TownTest {
  protected:
    void StartUp() {
        TownTest::StartUp();
        // A fatal assertion inside the base call returns only from that call, so without this
        // check the setup would go on in a town that did not start.
        if (HasFatalFailure()) return;
        // Away from the slots and the belt, so nothing is collected or bought by accident.
        Park(Vector3(0, 0.05f, -30.0f));
        // The loading screen fades out over the first frames of play and takes the taps until it has.
        ASSERT_TRUE(rt->RunUntil([] { return !UITestDriver::IsActive("LoadingGUI"); }, Frames(5.0)));
        boosters = BoosterManagerVXT::Ins();
        ASSERT_NE(boosters, nullptr);
        states = BoosterManagerVXT::OnUpdateBoosterState.Subscribe(
            [this](const std::shared_ptr<BoosterVXT>& b, bool on) {
                // The ID with " on" or " off" is both the log entry and the key in effectAtEvent,
                // so the tests must build exactly the same text, space included.
                changes.push_back(b->ID + (on ? " on" : " off"));
                // The effect as it stands when each event is raised.
                if (const std::optional<bool> effect = BoosterEffectOn(*b, *player))
                    effectAtEvent[b->ID + (on ? " on" : " off")] = *effect;
            });
        // Drops what was logged during the start, so that Uses() reports only what the test itself
        // sets off.
        analytics->events.clear();
    }
    // The part is appended as it stands and so brings its own slash, as in "/In Use"; left empty,
    // the path is that of the button itself.
    static std::string Button(const BoosterVXT& booster, const char* part = "") {
        return "PlayGUIVXT/Booster Buttons/" + ButtonName(booster) + part;
    }
    // The buttons are named after their records in the content.
    static std::string ButtonName(const BoosterVXT& booster) {
        for (BoosterButtonVXT* b : platform::FindObjectsOfType<BoosterButtonVXT>(true))
            if (b->booster && b->booster->HasSameID(booster.ID)) return b->gameObject()->name();
        // A booster without a button gives a text that carries its ID, so the path built from it
        // shows which one was missing.
        return "<no button for " + booster.ID + ">";
    }
    // Taps the booster's button and answers its ad (earned or refused).
    void TapWithAd(const BoosterVXT& booster, bool earned) {
        TapForRewardedAd(Button(booster), "click_booster_" + booster.ID, earned);
    }
    std::vector<std::string> Uses() const {
        // For a booster started by a tap the expected text is its ID followed by "/button".
        return analytics->TextParametersOf(BoosterManagerVXT::kUseEvent);
    }
    // The player's flags and the income multiplier, to see that a booster leaves them alone.
    std::vector<float> Flags() const {
        // Everything is turned into a float so that one vector comparison covers the switches and
        // the multiplier together. The comparison is exact: the multiplier has to come back to the
        // very same value, not just near it.
        const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
        return {float(player->IsSpeedUp),    float(player->IsUsingShield), float(player->IsInvisible),
                float(player->DoubleJumpOn), float(player->HighJumpOn),    float(player->IsFlying()),
                gameplay->IncomeMultiplier};
    }

    BoosterManagerVXT* boosters = nullptr;
    std::vector<std::string> changes;
    // Has entries only for boosters with an effect that can be read. A second event of the same
    // kind overwrites the first, and reading a missing key with [] yields false.
    std::map<std::string, bool> effectAtEvent;
    // Declared last and therefore destroyed first, before the containers its handler writes to.
    platform::EventToken states;
};

TEST_F(BoostersInTheTownTest, EveryAuthoredBoosterStartsFromItsButtonForAnEarnedAdAndActsUntilItsEnd) {
    StartUp();
    const auto records = AuthoredBoosters();
    // The loops below would pass over a missing record without a word, so the count is settled
    // first.
    ASSERT_EQ(records.size(), 7u);
    // Taken before the first tap, as the state that both the refused ads and the ended boosters
    // must leave behind.
    const std::vector<float> idle = Flags();

    // A refused ad starts nothing and spends nothing.
    for (const auto& b : records) {
        SCOPED_TRACE(b->ID);
        EXPECT_TRUE(b->MustWatchAds) << "nothing grants held boosters, so every one is paid by an ad";
        TapWithAd(*b, false);
        EXPECT_FALSE(boosters->IsBoosting(*b));
        EXPECT_EQ(b->Quantity(), 0);
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Uses().empty());
    EXPECT_EQ(Flags(), idle);

    // An earned ad at each button in turn: all seven run side by side.
    for (const auto& b : records) {
        SCOPED_TRACE(b->ID);
        TapWithAd(*b, true);
        EXPECT_TRUE(boosters->IsBoosting(*b));
        EXPECT_EQ(b->Quantity(), 0) << "nothing held was spent";
        EXPECT_TRUE(UITestDriver::IsActive(Button(*b, "/In Use")));
        // Compared with a filled optional holding false, so both "on" and "no effect to read"
        // pass; only an effect that is readably off fails.
        EXPECT_NE(BoosterEffectOn(*b, *player), std::optional<bool>(false));
    }
    // Built in record order, which is also the order of the taps above, because the vectors are
    // compared element by element.
    std::vector<std::string> expected;
    for (const auto& b : records) expected.push_back(b->ID + "/button");
    EXPECT_EQ(Uses(), expected);

    // Half-way through the shortest one every effect is still on.
    int longest = 0;
    for (const auto& b : records) longest = std::max(longest, b->TimeUse);
    RunSeconds(10.0);
    for (const auto& b : records)
        EXPECT_NE(BoosterEffectOn(*b, *player), std::optional<bool>(false)) << b->ID;
    // Together with the 10 s already run this comes to longest + 0.5 s. With a longest use of 30
    // s, for example, it runs another 20.5 s, leaving half a second of slack after the last end.
    RunSeconds(longest - 10.0 + 0.5);

    for (const auto& b : records) {
        SCOPED_TRACE(b->ID);
        EXPECT_FALSE(boosters->IsBoosting(*b));
        EXPECT_FALSE(UITestDriver::IsActive(Button(*b, "/In Use")));
        const std::optional<bool> effect = BoosterEffectOn(*b, *player);
        // Tests whether there is an effect to read at all, not whether it is on; the value itself
        // is checked further down.
        if (!effect) {
            EXPECT_NE(dynamic_cast<HighJumpBoosterVXT*>(b.get()), nullptr)
                << "only the high jump changes nothing";
            continue;
        }
        EXPECT_FALSE(*effect) << "off after its end";
        EXPECT_TRUE(effectAtEvent[b->ID + " on"]) << "on at its start event";
        // The end is announced before the effect is taken away, so a listener to the off event
        // still finds it working. Undoing the effect first would fail here.
        EXPECT_TRUE(effectAtEvent[b->ID + " off"]) << "still on when its end is announced";
    }
    // Seven records make 14 changes. The refused ads added none, as checked above, so a booster
    // that started or ended twice would show up here.
    EXPECT_EQ(changes.size(), 2 * records.size()) << "one start and one end each";
    EXPECT_EQ(Flags(), idle);
}

TEST_F(BoostersInTheTownTest, TheHighJumpBoosterRunsItsTimeAndChangesNothingOnThePlayer) {
    StartUp();
    std::shared_ptr<BoosterVXT> highJump;
    // Picked by its class and not by its ID, so renaming the record in the content does not
    // matter.
    for (const auto& b : AuthoredBoosters())
        if (dynamic_cast<HighJumpBoosterVXT*>(b.get())) highJump = b;
    ASSERT_NE(highJump, nullptr);
    const std::vector<float> idle = Flags();
    TapWithAd(*highJump, true);
    EXPECT_EQ(changes, std::vector<std::string>{highJump->ID + " on"});
    EXPECT_EQ(Flags(), idle);
    RunSeconds(highJump->TimeUse + 0.2);
    // The whole list is compared, so the order and the absence of any other booster's events are
    // checked too.
    EXPECT_EQ(changes, (std::vector<std::string>{highJump->ID + " on", highJump->ID + " off"}));
    EXPECT_EQ(Flags(), idle);
}

TEST_F(BoostersInTheTownTest, AButtonShowsWhatIsHeldOrHowToGetOneAndATapActsOnlyWhenTheBoosterIsIdle) {
    StartUp();
    const auto records = AuthoredBoosters();
    ASSERT_GE(records.size(), 2u);
    const auto& speed = records[0];
    const auto& other = records[1];
    // Short uses, so each case starts with both boosters idle (the records are the game's: put back below).
    const int speedTime = speed->TimeUse, otherTime = other->TimeUse;
    speed->TimeUse = other->TimeUse = 2;
    struct Look {
        bool quantity, price, ad;
        std::string quantityText;
    };
    // Reads the button afresh at each call, which lets the same lambda serve before and after the
    // other booster's changes.
    auto look = [&] {
        return Look{UITestDriver::IsActive(Button(*speed, "/Idle/Quantity")),
                    UITestDriver::IsActive(Button(*speed, "/Idle/Price")),
                    UITestDriver::IsActive(Button(*speed, "/Idle/Ad")),
                    UITestDriver::TextOf(Button(*speed, "/Idle/Quantity"))};
    };
    struct Case {
        const char* name;
        int held;
        bool adPaid;
        bool running;
        Look shown;
        // After a tap:
        int heldAfter;
        bool adAsked;
        bool used;
    };
    for (const Case& c : {
             // Held ones go first: although the booster is ad-paid, the tap spends one, 3 to 2,
             // and asks for no ad.
             Case{"three held", 3, true, false, {true, false, false, "x3"}, 2, false, true},
             Case{"none held, ad-paid", 0, true, false, {false, false, true, "x0"}, 0, true, true},
             Case{"none held, priced", 0, false, false, {false, true, false, "x0"}, 0, false, false},
             // The in-use look hides the idle one with its count and badges.
             Case{"running", 2, true, true, {false, false, false, ""}, 2, false, false},
         }) {
        SCOPED_TRACE(c.name);
        speed->MustWatchAds = c.adPaid;
        // Longer than the 2 s uses set above, so whatever the previous case started has ended
        // before this one begins.
        RunSeconds(2.5);
        ASSERT_TRUE(boosters->usingBooster.empty());
        speed->SetQuantity(c.held);
        // Starts the booster directly, without touching the count: the running case holds 2 here
        // and still expects 2 at the end.
        if (c.running) boosters->UseBooster(speed, "map");
        rt->Step();
        const Look shown = look();
        EXPECT_EQ(shown.quantity, c.shown.quantity);
        EXPECT_EQ(shown.price, c.shown.price);
        EXPECT_EQ(shown.ad, c.shown.ad);
        // The count is compared only where its badge shows, so the texts given for the other cases
        // in the table are not checked.
        if (c.shown.quantity) {
            EXPECT_EQ(shown.quantityText, c.shown.quantityText);
        }
        EXPECT_EQ(UITestDriver::IsActive(Button(*speed, "/In Use")), c.running);

        // Another booster's start and quantity change leave this button as it is.
        other->SetQuantity(5);
        boosters->UseBooster(other, "map");
        rt->Step();
        EXPECT_EQ(look().quantity, shown.quantity);
        EXPECT_EQ(look().quantityText, shown.quantityText);
        EXPECT_EQ(UITestDriver::IsActive(Button(*speed, "/In Use")), c.running);
        other->SetQuantity(0);

        // The direct starts above may have logged uses of their own; from here on Uses() holds
        // only what the tap causes.
        analytics->events.clear();
        ads->FireLoaded(AdFormat::Rewarded);
        rt->Step();
        // Shows add up over the cases, so the tap is judged by the difference and not by the
        // total.
        const int shows = ads->Count("Show", AdFormat::Rewarded);
        ASSERT_TRUE(UITestDriver::Tap(Button(*speed)));
        EXPECT_EQ(ads->Count("Show", AdFormat::Rewarded) - shows, c.adAsked ? 1 : 0);
        if (c.adAsked) {
            EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), "click_booster_" + speed->ID);
            EXPECT_TRUE(Uses().empty()) << "not before the ad pays out";
            // The reward comes before the ad is hidden, and the use is expected only after both
            // and a few frames.
            ads->FireRewardReceived();
            ads->FireHidden(AdFormat::Rewarded);
            rt->Run(3);
        }
        EXPECT_EQ(speed->Quantity(), c.heldAfter);
        EXPECT_EQ(Uses(),
                  c.used ? std::vector<std::string>{speed->ID + "/button"} : std::vector<std::string>{});
        if (c.heldAfter > 0) {
            EXPECT_EQ(UITestDriver::TextOf(Button(*speed, "/Idle/Quantity")),
                      "x" + std::to_string(c.heldAfter));
        }
        // True for two reasons: the tap started it, or it was already running and the tap changed
        // nothing.
        EXPECT_EQ(boosters->IsBoosting(*speed), c.used || c.running);
    }
    speed->MustWatchAds = true;
    speed->TimeUse = speedTime;
    other->TimeUse = otherTime;
    speed->SetQuantity(0);
}

TEST_F(BoostersInTheTownTest, APauseScreenHoldsABoostersEndAndBothItsCountdownsForAsLongAsItIsOpen) {
    StartUp();
    std::shared_ptr<BoosterVXT> shield;
    // Asking for 20 s as well as the class keeps the literal texts below, such as "20" and "10",
    // tied to the content.
    for (const auto& b : AuthoredBoosters())
        if (b->TimeUse == 20 && dynamic_cast<ShieldBoosterVXT*>(b.get())) shield = b;
    ASSERT_NE(shield, nullptr) << "the shield lasts 20 s";
    const std::string badge = "PlayGUIVXT/Booster Countdowns/" + ButtonName(*shield);
    EXPECT_FALSE(UITestDriver::IsActive(badge)) << "hidden while idle";
    TapWithAd(*shield, true);
    ASSERT_TRUE(boosters->IsBoosting(*shield));
    EXPECT_TRUE(UITestDriver::IsActive(badge));
    // Slightly less than 20 s is left by now. The button shows that as 20 and the badge as 00:19,
    // so the two texts round in different directions.
    EXPECT_EQ(UITestDriver::TextOf(Button(*shield, "/In Use/Time")), "20");
    EXPECT_EQ(UITestDriver::TextOf(badge + "/Time"), "00:19");

    RunSeconds(10.0);
    EXPECT_EQ(UITestDriver::TextOf(Button(*shield, "/In Use/Time")), "10");
    // The restart popup holds game time for 30 s.
    auto* gui = ZOVExtension::GUI::GUIController::Ins();
    ASSERT_NE(gui->Open<RestartGameGUIPVXT>(), nullptr);
    rt->Run(5);
    // Without a stopped clock the wait that follows would prove nothing.
    ASSERT_EQ(platform::Time::timeScale(), 0.0f);
    // Three times the 10 s the shield has left, so a countdown that ignored the pause would have
    // ended well within it.
    RunSeconds(30.0);
    EXPECT_TRUE(boosters->IsBoosting(*shield));
    EXPECT_TRUE(player->IsUsingShield);
    EXPECT_EQ(UITestDriver::TextOf(Button(*shield, "/In Use/Time")), "10");
    gui->Close<RestartGameGUIPVXT>();
    rt->Run(5);
    ASSERT_GT(platform::Time::timeScale(), 0.0f);

    RunSeconds(9.0);
    EXPECT_TRUE(boosters->IsBoosting(*shield));
    EXPECT_EQ(UITestDriver::TextOf(Button(*shield, "/In Use/Time")), "1");
    // The running time adds up to 10 + 9 + 1.5 = 20.5 s, just past the shield's 20; the 30 s under
    // the popup do not count.
    RunSeconds(1.5);
    EXPECT_FALSE(boosters->IsBoosting(*shield));
    EXPECT_FALSE(player->IsUsingShield);
    EXPECT_FALSE(UITestDriver::IsActive(badge));
    EXPECT_FALSE(UITestDriver::IsActive(Button(*shield, "/In Use")));
}

TEST_F(BoostersInTheTownTest,
       ASeatedWorkersSecondPaysItsIncomeAndTheMultiplierOnlyWhileTheIncomeBoosterRuns) {
    StartUp();
    std::shared_ptr<IncomeBooster> income;
    for (const auto& b : AuthoredBoosters())
        if (auto found = std::dynamic_pointer_cast<IncomeBooster>(b)) income = found;
    ASSERT_NE(income, nullptr);
    // The multiplier is a share added on top of the income, so zero would make boosted and plain
    // seconds look the same.
    ASSERT_GT(income->Multiplier, 0.0f);

    world->SetMoney(BigNumber(5000.0));
    WorkerVXT* worker = CheapestConveyorWorker();
    ASSERT_NE(worker, nullptr);
    auto* buy = dynamic_cast<WorldButtonVXT*>(worker->buyButton.Get());
    ASSERT_TRUE(buy && buy->OnClickEvent);
    buy->OnClickEvent();
    ASSERT_TRUE(rt->RunUntil([&] { return !worker->IsMovingToSlot(); }, Frames(40.0)));
    MoneyProducerVXT* producer = worker->CurrentSlot()->Producer();
    ASSERT_TRUE(producer && producer->IsActivated);
    // Read before any booster runs, as the plain income that all later payments are measured
    // against.
    const BigNumber base = producer->generateValue;

    // Each second read as the difference of the running totals: to rounding, as the incomes are fractional.
    std::vector<BigNumber> seconds;
    // Starts from the present total; from zero, the first difference would be everything earned so
    // far.
    BigNumber last = producer->CurrentValue();
    auto earned = producer->OnUpdateMoney.Subscribe([&](const BigNumber& total) {
        seconds.push_back(total - last);
        last = total;
    });
    // Only the list is cleared. The handler also runs between calls and keeps last up to date, so
    // the first entry of a new stretch is still a single payment.
    auto paidPerSecond = [&](double for_) {
        seconds.clear();
        RunSeconds(for_);
        return seconds;
    };
    for (const BigNumber& s : paidPerSecond(3.0)) EXPECT_MONEY_NEAR(s, base);

    TapWithAd(*income, true);
    ASSERT_TRUE(boosters->IsBoosting(*income));
    // Stops about 2 s before the booster ends, so no plain payment slips into the list. For a 30 s
    // booster that is 28 s of running and at least 24 payments.
    const auto boosted = paidPerSecond(income->TimeUse - 2.0);
    // A producer's second lasts its timer plus up to a frame.
    ASSERT_GE(boosted.size(), static_cast<size_t>(income->TimeUse * 0.8));
    // With a base of 10 and a multiplier of 0.5 each payment is 10 + 5 = 15, not 5.
    for (const BigNumber& s : boosted)
        EXPECT_MONEY_NEAR(s, base + base * static_cast<double>(income->Multiplier));

    // Covers the roughly 2 s that were left and about one more.
    RunSeconds(3.0);
    ASSERT_FALSE(boosters->IsBoosting(*income));
    const auto after = paidPerSecond(3.0);
    // An empty list would let the loop below pass without having looked at a payment.
    ASSERT_FALSE(after.empty());
    for (const BigNumber& s : after) EXPECT_MONEY_NEAR(s, base);
}

}  // namespace
