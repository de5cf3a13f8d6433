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
#include "economy/bots/PlayerBot.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "platform/core/Runtime.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Text.h"
#include "play_flow/AppRemoteDatasVXT.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "screens/tutorial/ButtonTutorialVXT.h"
#include "screens/widgets/WatchAdsCountText.h"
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

    // Walks the player from outside a house's barrier towards the inside for a few seconds; returns how far
    // past the barrier line it got (negative: still outside).
    float WalkInto(const WorkerHouseVXT* house) {
        const platform::Transform* barrier = house->locker.Get()->transform();
        const platform::Vector3 in = barrier->forward();
        const platform::Vector3 target = barrier->position() + in * 3.0f;
        StandAt(barrier, 0);
        player->SetPosition(barrier->position() - in * 2.5f + platform::Vector3(0, 0.1f, 0),
                            platform::Quaternion::Identity());
        for (int frame = 0; frame < Frames(3.0); ++frame) {
            platform::Vector3 d = target - player->transform()->position();
            d.y = 0.0f;
            const platform::Camera* camera = platform::Camera::main();
            const float yaw = camera ? camera->transform()->rotation().YawDegrees() : 0.0f;
            const platform::Vector3 stick = platform::Quaternion::Euler(0, -yaw, 0) * d.Normalized();
            input->Push(platform::InputEvent::Stick(platform::Vector2(stick.x, stick.z)));
            rt->Step();
        }
        input->Push(platform::InputEvent::Stick(platform::Vector2(0, 0)));
        rt->Step();
        return platform::Vector3::Dot(player->transform()->position() - barrier->position(), in);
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

TEST_F(BarrierInTheTownTest, ALockedBarrierKeepsThePlayerOutOfARivalsHouseAndRefusesItsSteal) {
    StartUp();
    // A returning player (the first-time hint on entering the house would hold the game), with the rival
    // bots away: a bot at its barrier's relock point would stand in the way.
    ButtonTutorialVXT::SetDoneFor("collect_money");
    for (StealBot::PlayerBot* bot : platform::FindObjectsOfType<StealBot::PlayerBot>())
        bot->gameObject()->SetActive(false);
    WorkerHouseVXT* own = WorkerHouseVXT::PlayerHouse();
    WorkerHouseVXT* rival = nullptr;
    for (WorkerHouseVXT* h : platform::FindObjectsOfType<WorkerHouseVXT>())
        if (h->Type() == HouseType::Bot && !h->GetStealableSlots().empty()) rival = h;
    ASSERT_TRUE(own && rival);
    ASSERT_TRUE(rival->IsBarrierLocked()) << "a rival's house starts locked";
    const auto* count = rival->locker.Get()->gameObject()->GetComponentInChildren<WatchAdsCountText>(true);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->countText.Get()->text(),
              "0/" + std::to_string(GameplayManagerVXT::Ins()->Configs()->TotalAdsToUnlockHouse))
        << "the ads watched against the ads that break it, over the locked barrier";

    struct Case {
        const char* name;
        WorkerHouseVXT* house;
        bool locked;
        bool getsIn;
    };
    const Case cases[] = {
        {"a rival's locked barrier", rival, true, false},
        {"the player's own locked barrier (the owner passes)", own, true, true},
        {"a rival's barrier broken by ads", rival, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseLockerVXT* l = c.house->locker.Get();
        if (c.locked && !l->IsLocked()) l->Lock();
        if (!c.locked) l->Unlock();
        const float depth = WalkInto(c.house);
        if (c.getsIn)
            EXPECT_GT(depth, 1.0f) << "walked in";
        else
            EXPECT_LT(depth, 0.0f) << "kept outside the laser";
        EXPECT_EQ(c.house->IsBarrierLocked(), c.locked);
    }

    // Its steal button through a locked barrier takes nothing; broken, the worker goes with the player.
    rival->locker.Get()->Lock();
    WorkerSlotVXT* slot = rival->GetStealableSlots().front();
    slot->StealWorker();
    EXPECT_FALSE(player->IsCarryingWorker());
    EXPECT_NE(slot->Worker(), nullptr);
    rival->locker.Get()->Unlock();
    slot->StealWorker();
    EXPECT_TRUE(player->IsCarryingWorker());
}

}  // namespace
