// A house of slots built in code: the first free slot in list order, the sums over its slots, its kinds
// and a rival's fill, and a theft carried from one house into another; and how many workers a rival bot's
// house is filled with: from 2 up to, not including, its free slots less 3; with fewer than six free slots
// that range is empty and the house gets as many as 2 allows.

#include "economy/houses/WorkerHouseVXT.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "characters/carry/WorkerCollector.h"
#include "economy/workers/WorkerVXT.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"
#include "tests/economy/SlotFixture.h"
#include "tests/support/Matchers.h"

namespace economy::testing {
namespace {

using ZOVExtension::BigNumber;

TEST_F(SlotTest, TheFirstFreeSlotInListOrderIsTakenAndTheHouseSumsItsSlots) {
    WorkerHouseVXT* house = House(4);
    WorkerSlotVXT* first = house->slots[0].Get();
    WorkerSlotVXT* second = house->slots[1].Get();
    WorkerSlotVXT* third = house->slots[2].Get();
    EXPECT_EQ(house->AvailableCount(), 4);
    EXPECT_FALSE(house->HasWorker());
    first->SetLock(true);
    EXPECT_EQ(house->GetAvailableSlot(), second) << "a locked slot is passed over";

    // L2 in the second slot, L0 twice after it: the cheapest is the first of the two L0s.
    ASSERT_NE(house->GetAvailableSlot()->InitWorker(Record("L2")), nullptr);
    ASSERT_NE(house->GetAvailableSlot()->InitWorker(Record("L0")), nullptr);
    ASSERT_NE(house->GetAvailableSlot()->InitWorker(Record("L0")), nullptr);
    EXPECT_EQ(house->AvailableCount(), 0);
    EXPECT_EQ(house->GetAvailableSlot(), nullptr);
    EXPECT_EQ(house->GetUsingSlots().size(), 3u);
    EXPECT_EQ(house->GetCheapestSlot(), third);
    EXPECT_MONEY_NEAR(house->GetTotalIncome(), Record("L2")->Income + Record("L0")->Income * 2.0);

    second->Producer()->SetCurrentValue(BigNumber(30.0));
    third->Producer()->SetCurrentValue(BigNumber(12.5));
    EXPECT_MONEY_EQ(house->GetMoneyEarned(), BigNumber(42.5));
    // A stolen worker's slot neither earns nor can be stolen again, and is no free slot.
    ASSERT_NE(house->StealWorker(1), nullptr);
    EXPECT_MONEY_EQ(house->GetMoneyEarned(), BigNumber(12.5));
    EXPECT_FALSE(house->CanStealSlot(1));
    EXPECT_TRUE(house->CanStealSlot(2));
    EXPECT_EQ(house->GetStealableSlots().size(), 2u);
    EXPECT_EQ(house->AvailableCount(), 0);
    house->ClearMoney();
    EXPECT_MONEY_EQ(house->GetMoneyEarned(), BigNumber::Zero);
    // Indexes outside the house answer nothing.
    EXPECT_FALSE(house->SlotHasWorker(-1));
    EXPECT_FALSE(house->CanStealSlot(4));
    EXPECT_EQ(house->StealWorker(9), nullptr);
}

TEST_F(SlotTest, AHouseTakesItsKindsAndARivalsFillSeatsWorkersThatAreNotThePlayers) {
    WorkerHouseVXT* house = House(10);
    house->nameText = platform::GameObject::Create("Name")->AddComponent<platform::Text>();
    house->Empty();
    EXPECT_EQ(house->Type(), HouseType::Empty);
    EXPECT_EQ(house->OwnerBot(), nullptr);
    for (const auto& s : house->slots) EXPECT_FALSE(s.Get()->gameObject()->activeSelf()) << "hidden";

    house->InitPlayerHouse();
    EXPECT_EQ(house->Type(), HouseType::Player);
    EXPECT_EQ(house->nameText.Get()->text(), WorkerHouseVXT::kPlayerName);
    for (const auto& s : house->slots) EXPECT_TRUE(s.Get()->gameObject()->activeSelf()) << "shown";

    // A rival's fill: one worker a frame, between 2 and 6 of them for ten free slots, none the player's.
    WorkerHouseVXT* rival = House(10);
    rival->Empty();
    house->StartCoroutine(rival->IEInitBotHouse({}, std::vector<WorkerHouseVXT::WorkerPtr>{Record("L1")}));
    size_t seated = 0;
    for (int frame = 0; frame < 12; ++frame) {
        const size_t now = rival->GetUsingSlots().size();
        EXPECT_LE(now, seated + 1) << "one a frame";
        seated = now;
        rt.Step();
    }
    EXPECT_EQ(rival->Type(), HouseType::Bot);
    EXPECT_EQ(rival->OwnerBot(), nullptr) << "a fill without a bot has no owner";
    EXPECT_GE(seated, 2u);
    EXPECT_LE(seated, 6u);
    for (WorkerSlotVXT* slot : rival->GetUsingSlots()) {
        EXPECT_FALSE(slot->OwnByPlayer);
        EXPECT_EQ(slot->Worker()->Data()->ID, Record("L1")->ID);
    }
}

TEST_F(SlotTest, AStolenWorkerDeliveredElsewhereSitsInTheFirstFreeSlotThereAndFreesItsOldSlot) {
    WorkerHouseVXT* robbed = House(2);
    WorkerHouseVXT* thieves = House(2);
    ASSERT_NE(robbed->slots[1].Get()->InitWorker(Record("L3")), nullptr);
    ASSERT_NE(thieves->slots[0].Get()->InitWorker(Record("L0")), nullptr);
    auto* collector = platform::GameObject::Create("Thief")->AddComponent<WorkerCollector>();

    WorkerVXT* carried = robbed->StealWorker(1);
    ASSERT_NE(carried, nullptr);
    ASSERT_TRUE(collector->Collect(carried));
    EXPECT_FALSE(robbed->slots[1].Get()->CanGetWorker()) << "held while it is carried";

    thieves->DeliverStolen(collector, "Otto");
    EXPECT_FALSE(collector->HasCollectedWorker());
    WorkerSlotVXT* into = thieves->slots[1].Get();
    ASSERT_NE(into->Worker(), nullptr);
    EXPECT_EQ(into->Worker()->Data()->ID, Record("L3")->ID);
    EXPECT_TRUE(robbed->slots[1].Get()->CanGetWorker()) << "the theft has ended";

    // A full house takes nothing: the carrier keeps the worker.
    ASSERT_NE(robbed->slots[0].Get()->InitWorker(Record("L1")), nullptr);
    WorkerVXT* second = robbed->StealWorker(0);
    ASSERT_TRUE(second && collector->Collect(second));
    thieves->DeliverStolen(collector, "Otto");
    EXPECT_TRUE(collector->HasCollectedWorker());
}

TEST(BotHouseFillTest, TheCountStaysInItsRangeAndAHouseWithFewFreeSlotsGetsAtMostTwo) {
    platform::Random::Seed(11);
    struct Case {
        int free;
        int low;
        int high;  // both included
    };
    const Case cases[] = {{10, 2, 6}, {8, 2, 4}, {6, 2, 2}, {5, 2, 2}, {3, 2, 2}, {1, 1, 1}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.free);
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) seen.insert(WorkerHouseVXT::BotWorkerCount(c.free));
        EXPECT_EQ(*seen.begin(), c.low);
        EXPECT_EQ(*seen.rbegin(), c.high);
    }
}

}  // namespace
}  // namespace economy::testing
