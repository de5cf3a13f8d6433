/*
 * Checks that inventory bars show their record's quantity and react to its changes, including
 * timed refills. A change to a record reaches the bar through an event, so the text is checked
 * right after the change without running a frame. Time has two independent sources here: rt
 * advances frames, and the seconds member moves the device clock. A refill needs both, because
 * frames run the countdown down and the clock decides how much has been refilled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/extensions/DateTime.h"
#include "framework/inventory/LimitedInventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/system/LocalClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "ui_framework/inventory/InventoryBar.h"
#include "ui_framework/inventory/LimitedInventoryBar.h"
#include "ui_framework/widgets/Timer.h"

namespace ZOVExtension::UI {
namespace {

class InventoryBarTest : public ::testing::Test {
  protected:
    // The members have initializers, so rt already exists when this body creates the canvas.
    InventoryBarTest() {
        platform::Random::Seed(1234);
        platform::PlayerPrefs::Install(platform::PreferenceStore::OpenInMemory());
        // Reads seconds on each call, so assigning the member moves the device clock at once.
        // Going through ticks carries into minutes and hours: seconds = 60 gives 12:01:00.
        platform::LocalClock::SetSource([this] {
            const DateTime t(DateTime(2024, 3, 5, 12, 0, 0).Ticks() + seconds * DateTime::TicksPerSecond,
                             DateTimeKind::Local);
            return platform::LocalDateTime{t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second()};
        });
        canvas = platform::UIFactory::CreateCanvas("Canvas");
    }
    // The clock source holds a pointer to this fixture and is installed globally, so it must be
    // removed before the fixture is gone.
    ~InventoryBarTest() override {
        platform::LocalClock::SetSource({});
        platform::PlayerPrefs::Install(nullptr);
    }
    template <class T>
    static std::shared_ptr<T> Record(const char* id) {
        auto record = std::make_shared<T>();
        record->ID = id;
        return record;
    }

    long long seconds = 0;
    platform::Runtime rt{std::make_unique<platform::ManualClock>(1.0 / 60.0)};
    platform::GameObject* canvas = nullptr;
};

TEST_F(InventoryBarTest, ABarFollowsItsOwnRecordUntilItIsGone) {
    auto gems = Record<InventoryData>("gems");
    auto coins = Record<InventoryData>("coins");
    // Taken before the bar exists, so the final check compares against whatever other listeners
    // there are and does not assume zero.
    const size_t listeners = InventoryData::OnChangeQuantity.Count();
    platform::Text* text = platform::UIFactory::CreateText("Gems", canvas);
    auto* bar = text->gameObject()->AddComponent<InventoryBar>();
    bar->data = gems;
    bar->quantityText = text;
    rt.Step();
    EXPECT_EQ(text->text(), "0");
    gems->AddQuantity(3);
    EXPECT_EQ(text->text(), "3");
    coins->AddQuantity(5);
    EXPECT_EQ(text->text(), "3") << "another record's change";

    int completed = 0;
    bar->Get({}, 5, [&] { ++completed; });  // without a burst the arrival is at once
    EXPECT_EQ(completed, 1);

    // The record outlives the bar. After the step removes the object, the last AddQuantity raises
    // the event with no bar left to update.
    platform::Destroy(text->gameObject());
    rt.Step();
    EXPECT_EQ(InventoryData::OnChangeQuantity.Count(), listeners) << "unsubscribed";
    gems->AddQuantity(1);
}

TEST_F(InventoryBarTest, ALimitedBarShowsTheCapAndCountsDownWhileNotFull) {
    auto lives = Record<LimitedInventory>("lives");
    lives->MaxQuantity = 5;
    lives->TimeRefill = 60;
    // The record is full before the bar's first frame, so that frame must show 5/5 and hide both
    // the plus icon and the timer.
    lives->StoreQuantity(5);
    platform::GameObject* root = platform::UIFactory::CreateNode("Lives", canvas);
    platform::Text* text = platform::UIFactory::CreateText("Quantity", root);
    platform::GameObject* plus = platform::UIFactory::CreateNode("Plus", root);
    platform::Button* get = platform::UIFactory::CreateButton("Get", root);
    platform::Text* timerText = platform::UIFactory::CreateText("Timer", root);
    auto* timer = timerText->gameObject()->AddComponent<GUI::Timer>();
    timer->type = GUI::TimerType::second;
    auto* bar = root->AddComponent<LimitedInventoryBar>();
    bar->inventoryData = lives;
    bar->quantityText = text;
    bar->plusIcon = plus;
    bar->getButton = get;
    bar->HeartTimer = timer;
    rt.Step();
    EXPECT_EQ(text->text(), "5/5");
    EXPECT_FALSE(plus->activeSelf());
    EXPECT_FALSE(timer->gameObject()->activeSelf());
    EXPECT_FALSE(get->interactable);

    ASSERT_TRUE(lives->TryConsume(2));  // the bar looks again at the change
    EXPECT_EQ(text->text(), "3/5");
    EXPECT_TRUE(plus->activeSelf());
    EXPECT_TRUE(get->interactable);
    EXPECT_EQ(timerText->text(), "60");

    // The device clock moves on a unit's time; the countdown's end looks again.
    seconds = 60;
    // 3660 frames are 61 s, one second more than the countdown needs.
    rt.Run(61 * 60);
    EXPECT_EQ(text->text(), "4/5");

    // Without a refill time the bar shows the quantity and starts no countdown.
    lives->TimeRefill = 0;
    lives->StoreQuantity(1);
    bar->OnAddHeart();
    EXPECT_EQ(text->text(), "1/5");
    // 120 frames are 2 s, enough to show that no countdown ends and changes the text.
    rt.Run(120);
    EXPECT_EQ(text->text(), "1/5");
}

}  // namespace
}  // namespace ZOVExtension::UI
