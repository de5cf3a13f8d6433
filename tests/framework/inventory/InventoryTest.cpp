/*
 * Runs inventory items, the timed refill and price bundles against an in-memory preference store
 * and a settable device clock. The fixture installs both before a test builds its items, and the
 * clock adds `seconds` to a fixed start at every read, so a test moves time by assigning that
 * field. Quantity changes arrive through a subscription and pile up in `raised` as short texts.
 * The refill tests store a quantity and a start time first, since Refill works from these two and
 * the clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/inventory/InventoryData.h"
#include "framework/inventory/LimitedInventory.h"
#include "framework/inventory/ListTemporaryInventory.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/LocalClock.h"

namespace ZOVExtension {
namespace {

// An empty store and a device clock the test sets, starting at 2024-03-05 12:00:00 local time.
class InventoryTest : public ::testing::Test {
  protected:
    InventoryTest() {
        platform::PlayerPrefs::Install(platform::PreferenceStore::OpenInMemory());
        platform::LocalClock::SetSource([this] {
            const DateTime t(DateTime(2024, 3, 5, 12, 0, 0).Ticks() + seconds * DateTime::TicksPerSecond,
                             DateTimeKind::Local);
            return platform::LocalDateTime{t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second()};
        });
        // One event becomes one text, such as "gems -" for a consumption, so a single vector
        // comparison checks item, direction and order.
        changes = InventoryData::OnChangeQuantity.Subscribe(
            [this](InventoryData* data, bool isAdd) { raised.push_back(data->ID + (isAdd ? " +" : " -")); });
    }
    ~InventoryTest() override {
        // The clock source captures this fixture, so it must be gone before the fixture is.
        platform::LocalClock::SetSource({});
        platform::PlayerPrefs::Install(nullptr);
    }

    template <class T = InventoryData>
    std::shared_ptr<T> Make(const std::string& id, int defaultQuantity = 0) {
        auto data = std::make_shared<T>();
        data->ID = id;
        data->defaultQuantity = defaultQuantity;
        return data;
    }
    std::shared_ptr<LimitedInventory> Lives(int max = 5, int refill = 60) {
        auto lives = Make<LimitedInventory>("lives");
        lives->MaxQuantity = max;
        lives->TimeRefill = refill;
        return lives;
    }
    // The device clock's reading `offset` seconds from the start.
    static DateTime At(long long offset) {
        return DateTime(DateTime(2024, 3, 5, 12, 0, 0).Ticks() + offset * DateTime::TicksPerSecond,
                        DateTimeKind::Local);
    }

    long long seconds = 0;
    std::vector<std::string> raised;
    platform::EventToken changes;
};

TEST_F(InventoryTest, QuantitiesAreStoredAndChangesRaised) {
    auto gems = Make("gems", 3);
    EXPECT_EQ(gems->Quantity(), 3) << "a fresh store reads the default";
    EXPECT_FALSE(gems->TryConsume(4));
    EXPECT_EQ(gems->Quantity(), 3);
    EXPECT_TRUE(raised.empty()) << "a refused consumption raises nothing";
    EXPECT_TRUE(gems->TryConsume(3));
    EXPECT_EQ(gems->Quantity(), 0);
    gems->AddQuantity(7);
    gems->SetQuantity(2);
    gems->StoreQuantity(9);
    EXPECT_EQ(gems->Quantity(), 9);
    // The key is the prefix with the ID directly behind it. The fallback of -1 tells a missing
    // entry from a stored quantity.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("INVENTORY_QUANTITIESgems", -1), 9);
    // The first plus is from AddQuantity and the second from SetQuantity, which reports an
    // addition here although it lowers 7 to 2.
    EXPECT_EQ(raised, (std::vector<std::string>{"gems -", "gems +", "gems +"}))
        << "storing alone raises nothing";
}

TEST_F(InventoryTest, RefillAddsWholeUnitsSinceTheStart) {
    struct Case {
        const char* name;
        int quantity;
        long long startOffset;  // seconds from now
        int refill;
        int quantityAfter;
        // The start moves by whole units only, so the part of a unit already waited is not lost.
        long long startAfterOffset;
        // Seconds until the next unit, or 0 when the inventory was already full or has no refill
        // time.
        int result;
    };
    for (const Case& c : {
             // 150 s hold two units of 60 s, so 2 becomes 4, the start moves 120 s to -30, and 30
             // s are left. In the capped row 600 units have passed: the quantity stops at 5, but
             // the start moves by all 600 and lands on now. That call still returns 60; a call
             // that finds the inventory full returns 0.
             Case{"150 s at 60 s a unit", 2, -150, 60, 4, -30, 30},
             Case{"the clock set before the start", 2, 100, 60, 2, 100, 60},
             Case{"full", 5, -1000, 60, 5, -1000, 0},
             Case{"hours away: capped", 1, -36000, 60, 5, -36000 + 600 * 60, 60},
             Case{"no refill time", 2, -1000, 0, 2, -1000, 0},
         }) {
        SCOPED_TRACE(c.name);
        auto lives = Lives(5, c.refill);
        lives->StoreQuantity(c.quantity);
        lives->SetTimeStartCountDownHeart(At(c.startOffset));
        EXPECT_EQ(lives->Refill(), c.result);
        EXPECT_EQ(lives->Quantity(), c.quantityAfter);
        EXPECT_EQ(lives->TimeStartCountDownHeart(), At(c.startAfterOffset));
    }
}

TEST_F(InventoryTest, TakingFromFullStartsTheRefillClock) {
    auto lives = Lives();
    lives->StoreQuantity(5);
    lives->SetTimeStartCountDownHeart(At(-3600));  // left from an earlier round
    // Leaving the full state sets the start to now. With the hour-old start kept, 3600 / 60 = 60
    // units would be due and the consumed one would come straight back.
    ASSERT_TRUE(lives->TryConsume(1));
    EXPECT_EQ(lives->TimeStartCountDownHeart(), At(0));
    EXPECT_EQ(lives->Refill(), 60);
    EXPECT_EQ(lives->Quantity(), 4) << "the old start refills nothing";
    seconds = 59;
    EXPECT_EQ(lives->Refill(), 1);
    EXPECT_EQ(lives->Quantity(), 4);
    seconds = 60;
    lives->Refill();
    EXPECT_EQ(lives->Quantity(), 5) << "full again a unit's time later";
    EXPECT_EQ(lives->Refill(), 0);

    // Not full: taking more leaves the running clock alone.
    lives->StoreQuantity(3);
    // The clock reads 60 here, so a restart would show as At(60) instead of At(30).
    lives->SetTimeStartCountDownHeart(At(30));
    ASSERT_TRUE(lives->TryConsume(1));
    EXPECT_EQ(lives->TimeStartCountDownHeart(), At(30));
}

TEST_F(InventoryTest, TheStartTimeHasOneTextForm) {
    auto lives = Lives();
    lives->SetTimeStartCountDownHeart(DateTime(2023, 12, 31, 23, 59, 58, DateTimeKind::Local));
    EXPECT_EQ(platform::PlayerPrefs::GetString("TIME_START_COUNT_DOWN_KEYlives"), "2023-12-31 23:59:58");
    EXPECT_EQ(lives->TimeStartCountDownHeart(), DateTime(2023, 12, 31, 23, 59, 58));
    // Absent, empty or any other text: now, and nothing is stored.
    for (const char* text : {"", "31/12/2023 23:59:58", "2023-12-31T23:59:58", "2023-02-30 10:00:00",
                             "2023-12-31 23:59:58 ", "garbage"}) {
        SCOPED_TRACE(text);
        platform::PlayerPrefs::SetString("TIME_START_COUNT_DOWN_KEYlives", text);
        // 30 February has the right shape but is no date, and a trailing space is enough to fail,
        // so the whole text must match.
        EXPECT_EQ(lives->TimeStartCountDownHeart(), At(0));
        EXPECT_EQ(platform::PlayerPrefs::GetString("TIME_START_COUNT_DOWN_KEYlives"), text);
    }
}

TEST_F(InventoryTest, BundlesPayWhatIsCoveredInOrder) {
    const ListTemporaryInventory none;
    EXPECT_TRUE(none.HasEnoughQuantities());
    EXPECT_EQ(none.GetNotEnoughInventory(), nullptr);
    none.SubtractQuantity();
    none.AddQuantity();
    EXPECT_TRUE(raised.empty());

    auto coins = Make("coins", 10);
    auto keys = Make("keys", 1);
    ListTemporaryInventory price;
    price.Temporaries = {TemporaryInventory{{coins, 4}}, TemporaryInventory{{keys, 2}}};
    EXPECT_FALSE(price.HasEnoughQuantities());
    EXPECT_EQ(price.GetNotEnoughInventory(), keys.get());
    // Subtracting is not all or nothing: coins go from 10 to 6 while keys stay at 1. A caller that
    // wants the full price or none must ask HasEnoughQuantities first.
    price.SubtractQuantity();
    EXPECT_EQ(coins->Quantity(), 6) << "the covered entry is paid";
    EXPECT_EQ(keys->Quantity(), 1) << "the one short of it is skipped";
    // Adding covers both entries, including the one that was not paid, so it does not undo a
    // partial subtraction: keys end at 1 + 2 = 3.
    price.AddQuantity();
    EXPECT_EQ(coins->Quantity(), 10);
    EXPECT_EQ(keys->Quantity(), 3);
    EXPECT_TRUE(price.HasEnoughQuantities());
    EXPECT_EQ(price.GetNotEnoughInventory(), nullptr);
}

}  // namespace
}  // namespace ZOVExtension
