// One slot of a house, built in code: seating a worker (income, sell price, the buttons of its owner), the
// producer's income once a second, the sale that pays half the price and the waiting money, a theft and
// its end, and which states leave the slot free; and the lucky box's weighted draw.

#include "economy/slots/WorkerSlotVXT.h"

#include <gtest/gtest.h>

#include <vector>

#include "economy/workers/WorkerVXT.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "tests/economy/SlotFixture.h"
#include "tests/support/Matchers.h"

namespace economy::testing {
namespace {

using ZOVExtension::BigNumber;

TEST_F(SlotTest, ASeatedWorkerEarnsItsIncomeEverySecondAndTheOwnersButtonsFollow) {
    struct Case {
        bool player;
        // Whether each button is usable once a worker is seated; before that both are expected to
        // be off for either owner.
        bool sell, steal;
    };
    for (const Case c : {Case{true, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(c.player ? "the player's slot" : "a rival's slot");
        WorkerSlotVXT* slot = Slot(c.player ? "Mine" : "Theirs");
        // The last entry belongs to the slot just made, so it is read before another Slot call can
        // add one.
        const Buttons b = buttons.back();
        EXPECT_FALSE(b.sell->interactable) << "an empty slot offers nothing";
        EXPECT_FALSE(b.steal->interactable);
        slot->SetOwner(c.player);
        std::vector<WorkerVXT*> set;
        const platform::EventToken token =
            slot->OnSetWorker.Subscribe([&](WorkerVXT* w) { set.push_back(w); });
        const auto record = Record("L1");
        WorkerVXT* worker = slot->InitWorker(record);
        ASSERT_NE(worker, nullptr);
        // Comparing the whole list also catches a second notification for the same seating, not
        // just a missing one.
        EXPECT_EQ(set, std::vector<WorkerVXT*>{worker});
        EXPECT_EQ(slot->Worker(), worker);
        EXPECT_EQ(worker->CurrentSlot(), slot);
        EXPECT_FALSE(slot->CanGetWorker());
        EXPECT_TRUE(slot->Stealable());
        EXPECT_EQ(b.sell->interactable, c.sell);
        EXPECT_EQ(b.steal->interactable, c.steal);
        EXPECT_FALSE(b.random->interactable) << "no box to open";
        EXPECT_MONEY_EQ(b.sell->price, record->Price * 0.5);
        EXPECT_EQ(slot->Producer()->IsCollectable, c.player);

        // Income x (1 + multiplier), once a second of game time from the first frame.
        gameplay->IncomeMultiplier = 0.5f;
        // Payments fall at about 0, 1 and 2 s, so 2.5 s holds three of them, and the spare half
        // second keeps the count away from a boundary. An income of 10 gives 10 x 1.5 x 3 = 45.
        Seconds(2.5);
        EXPECT_MONEY_NEAR(slot->GetMoneyEarned(), record->Income * 1.5 * 3.0);
        slot->ClearMoney();
        EXPECT_MONEY_EQ(slot->GetMoneyEarned(), BigNumber::Zero);
        slot->RemoveWorker();
        // The gameplay object is shared by both passes, so the multiplier goes back to 0 before
        // the next slot is made.
        gameplay->IncomeMultiplier = 0.0f;
    }
}

TEST_F(SlotTest, ASalePaysHalfThePriceAndTheWaitingMoneyAndFreesTheSlot) {
    WorkerSlotVXT* slot = Slot("Mine");
    slot->SetOwner(true);
    const auto record = Record("L2");
    WorkerVXT* worker = slot->InitWorker(record);
    ASSERT_NE(worker, nullptr);
    // Set directly, with no game time run before the click, so no income payment can blur the
    // exact sum below.
    slot->Producer()->SetCurrentValue(BigNumber(40.0));
    world->SetMoney(BigNumber(10.0));
    std::vector<WorkerVXT*> removed;
    const platform::EventToken token =
        slot->OnRemoveWorker.Subscribe([&](WorkerVXT* w) { removed.push_back(w); });

    buttons.back().sell->click();
    // With a price of 100 this is 10 + 50 + 40 = 100: the balance, half the price and the waiting
    // money.
    EXPECT_MONEY_EQ(world->Money(), BigNumber(10.0) + record->Price * 0.5 + BigNumber(40.0));
    EXPECT_EQ(removed, std::vector<WorkerVXT*>{worker});
    EXPECT_TRUE(slot->CanGetWorker());
    EXPECT_EQ(slot->Worker(), nullptr);
    EXPECT_FALSE(slot->Producer()->IsActivated);
    EXPECT_MONEY_EQ(slot->GetMoneyEarned(), BigNumber::Zero) << "an empty slot earns nothing";
    EXPECT_FALSE(buttons.back().sell->interactable);

    // Nothing to sell: no money moves.
    buttons.back().sell->click();
    EXPECT_MONEY_EQ(world->Money(), BigNumber(10.0) + record->Price * 0.5 + BigNumber(40.0));
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(SlotTest, ATheftHoldsTheSlotUntilItEndsAndTheWaitingMoneyGoesWithIt) {
    WorkerSlotVXT* slot = Slot("Theirs");
    WorkerVXT* worker = slot->InitWorker(Record("L0"));
    ASSERT_NE(worker, nullptr);
    slot->Producer()->SetCurrentValue(BigNumber(25.0));

    EXPECT_EQ(slot->Steal(), worker);
    EXPECT_TRUE(slot->IsStealing);
    EXPECT_EQ(slot->Worker(), nullptr) << "the thief carries it";
    // A null Worker() therefore doesn't mean the slot is free; CanGetWorker() is the check that
    // also covers a theft under way.
    EXPECT_FALSE(slot->CanGetWorker()) << "held for the worker on its way";
    EXPECT_FALSE(slot->Stealable());
    EXPECT_EQ(slot->Steal(), nullptr) << "one theft at a time";
    EXPECT_FALSE(buttons.back().steal->interactable);
    EXPECT_MONEY_EQ(slot->GetMoneyEarned(), BigNumber::Zero) << "a slot being stolen earns nothing";

    slot->FinishSteal();
    EXPECT_FALSE(slot->IsStealing);
    EXPECT_TRUE(slot->CanGetWorker());
    // Read from the producer itself, because GetMoneyEarned() is zero for an empty slot anyway and
    // would not show whether the 25 was dropped.
    EXPECT_MONEY_EQ(slot->Producer()->CurrentValue(), BigNumber::Zero) << "lost with the theft";

    // A locked slot is never free; unlocked, it is again.
    slot->SetLock(true);
    // The slot is empty and no theft is running, so the lock alone accounts for the refusal.
    EXPECT_FALSE(slot->CanGetWorker());
    slot->SetLock(false);
    EXPECT_TRUE(slot->CanGetWorker());
}

TEST(LuckyDrawTest, TheDrawFollowsTheRatiosAndAZeroRatioNeverWins) {
    platform::Random::Seed(7);
    // The ratios add up to 100, so each one reads as a percentage. The draw needs no worker data,
    // hence the null workers.
    const std::vector<LuckyWorker> entries = {{nullptr, 50}, {nullptr, 0}, {nullptr, 30}, {nullptr, 20}};
    int counts[4] = {};
    const int draws = 20000;
    // The draw returns a pointer into the caller's own vector, so subtracting data() gives the
    // index of the winner. This holds only while the list is passed by reference and the result is
    // not null.
    for (int i = 0; i < draws; ++i) ++counts[WorkerSlotVXT::GetRandomLucky(entries) - entries.data()];
    EXPECT_EQ(counts[1], 0);
    // For 20000 draws the standard deviation of a share near 0.5 is about 0.0035, so 0.02 leaves
    // more than five of them, and the fixed seed keeps the result repeatable.
    EXPECT_NEAR(counts[0] / double(draws), 0.5, 0.02);
    EXPECT_NEAR(counts[2] / double(draws), 0.3, 0.02);
    EXPECT_NEAR(counts[3] / double(draws), 0.2, 0.02);
    const std::vector<LuckyWorker> zeros = {{nullptr, 0}, {nullptr, 0}};
    EXPECT_EQ(WorkerSlotVXT::GetRandomLucky(zeros), &zeros.front()) << "a total of 0 gives the first";
    // An empty list has no first entry to fall back on, so callers must be ready for null.
    EXPECT_EQ(WorkerSlotVXT::GetRandomLucky({}), nullptr);
}

}  // namespace
}  // namespace economy::testing
