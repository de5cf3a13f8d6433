// The town's barrier from its template, in the running game: the player steps on its lock plate and its
// add-time point, the ring of the add-time button fills and the rewarded ad buys the remote minutes, and
// the unlock button breaks it, with the plate's world text, the laser and the buttons following along.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/player/PlayerVXT.h"
#include "economy/barrier/AddBarrierTime.h"
#include "economy/barrier/HouseLockerVXT.h"
#include "economy/barrier/LockerGroup.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"
#include "play_flow/AppRemoteDatasVXT.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "screens/world_buttons/AddBarrierTimeButton.h"
#include "screens/world_buttons/WatchAdsButton.h"
#include "tests/support/GameFixture.h"

namespace {

using platform::AdFormat;
using platform::GameObject;

class BarrierInTheTownTest : public test_support::GameTest {
  protected:
    void StartUp() {
        GameTest::StartUp();
        if (HasFatalFailure()) return;
        locker = platform::FindObjectOfType<HouseLockerVXT>();
        plate = platform::FindObjectOfType<LockerGroup>();
        addTime = platform::FindObjectOfType<AddBarrierTime>();
        ASSERT_NE(locker, nullptr);
        ASSERT_NE(plate, nullptr);
        ASSERT_NE(addTime, nullptr);
        rt->Run(2);
    }
    // The player stands still at a point of the town for a while.
    void StandAt(const platform::Transform* point, int frames) {
        const platform::Vector3 at = point->position() + platform::Vector3(0, 0.1f, 0);
        player->SetPosition(at, platform::Quaternion::Identity());
        rt->Run(frames);
    }
    bool LaserShown() const {
        GameObject* laser = locker->transform()->Find("Barrier Objects/Laser Wall")->gameObject();
        return laser->activeSelf();
    }

    HouseLockerVXT* locker = nullptr;
    LockerGroup* plate = nullptr;
    AddBarrierTime* addTime = nullptr;
};

TEST_F(BarrierInTheTownTest, ThePlayerLocksAddsMinutesForAnAdAndTheUnlockButtonBreaksTheBarrier) {
    StartUp();
    auto* unlock = dynamic_cast<WatchAdsButton*>(locker->unlockButton.Get());
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->total, GameplayManagerVXT::Ins()->Configs()->TotalAdsToUnlockHouse);
    EXPECT_FALSE(unlock->interactable) << "nothing to break on an open barrier";
    EXPECT_FALSE(locker->IsLocked());
    EXPECT_FALSE(LaserShown());
    auto* ring = dynamic_cast<AddBarrierTimeButton*>(addTime->addTimeButton.Get());
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(AppRemoteDatasVXT::Ins()->TriggerAds);
    EXPECT_TRUE(ring->gameObject()->activeSelf());
    EXPECT_FALSE(addTime->watchAds.GetComponent()->gameObject()->activeSelf());

    // The remote value is read each time the point is switched on.
    AppRemoteDatasVXT::Ins()->AddBarrierTime = 5;
    addTime->gameObject()->SetActive(false);
    addTime->gameObject()->SetActive(true);
    rt->Run(2);
    EXPECT_EQ(addTime->timeAdd, 5);
    EXPECT_EQ(addTime->timeText.Get()->text(), "+5 minutes");
    EXPECT_EQ(ring->time, 5);

    // Stepping on the plate locks for the base time.
    StandAt(plate->transform(), 10);
    ASSERT_TRUE(locker->IsLocked());
    EXPECT_TRUE(LaserShown());
    EXPECT_TRUE(unlock->interactable);
    EXPECT_NEAR(locker->timeLock, locker->baseLockTime - 0.5f, 0.11f);
    EXPECT_EQ(plate->timeText.Get()->text(), LockerGroup::LockedText(locker->timeLock));

    // Standing on the add-time point fills the ring in a second; the earned ad adds 5 minutes.
    ads->FireLoaded(AdFormat::Rewarded);
    const float before = locker->timeLock;
    StandAt(addTime->transform(), 30);
    ASSERT_EQ(ads->Count("Show", AdFormat::Rewarded), 1);
    EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), "add_barrier_time");
    ads->FireRewardReceived();
    ads->FireHidden(AdFormat::Rewarded);
    rt->Run(3);
    EXPECT_NEAR(locker->timeLock, before + 300.0f - 33 * 0.05f, 0.2f);

    // The watched ads are paid: the barrier breaks at once.
    ASSERT_TRUE(unlock->OnGetSucess);
    unlock->OnGetSucess();
    EXPECT_FALSE(locker->IsLocked());
    EXPECT_FALSE(LaserShown());
    EXPECT_FALSE(unlock->interactable);
    EXPECT_GT(locker->lastUnlockTime, 0.0f);
}

}  // namespace
