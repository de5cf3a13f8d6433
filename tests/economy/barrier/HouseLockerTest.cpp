// The barrier, its lock plate and its add-time point, built in code around stand-in button points and the
// scripted ads service: the countdown on game time, locking again, the plate's text, the unlock by ads, the
// rewarded minutes and what a failed ad leaves, and the lifetimes of rings and subscriptions.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/barrier/AddBarrierTime.h"
#include "economy/barrier/HouseLockerVXT.h"
#include "economy/barrier/LockerGroup.h"
#include "framework/manager/ZOVEManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "play_flow/AppRemoteDatasVXT.h"
#include "publisher/ads/AdManager.h"
#include "tests/publisher/PublisherFixture.h"
#include "tests/support/FakeButtonPoint.h"
#include "ui_framework/follower/IWorldButtonPoint.h"
#include "world_objects/toggler/ActiveToggler.h"
#include "world_objects/toggler/TogglerGroup.h"

namespace {

using platform::AdFormat;
using platform::GameObject;
using test_support::FakeButtonPoint;

constexpr double kFrame = 0.1;

class HouseLockerTest : public API::testing::PublisherTest {
  protected:
    HouseLockerTest() : PublisherTest(kFrame) {}
    void SetUp() override {
        Spawn<API::Ads::AdManager>("AdManager");
        ads->FireInitialized();
        remoteDatas = Spawn<AppRemoteDatasVXT>("Remote Datas");

        GameObject* root = GameObject::Create("Barrier");
        root->SetActive(false);  // fields first, then the first frame
        locker = root->AddComponent<HouseLockerVXT>();
        locker->baseLockTime = 60.0f;
        barrierGroup = Child(root, "Barrier Objects")->AddComponent<TogglerGroup>();
        locker->toggler = barrierGroup;
        laser = Child(barrierGroup->gameObject(), "Laser")->AddComponent<ActiveToggler>();
        barrierGroup->toggles.emplace_back(laser);
        unlock = Child(root, "Unlock Button")->AddComponent<FakeButtonPoint>();
        locker->unlockButton = unlock;

        plate = Child(root, "Lock Plate")->AddComponent<LockerGroup>();
        plate->locker = locker;
        plateText = Child(plate->gameObject(), "Time Text")->AddComponent<platform::Text>();
        plate->timeText = plateText;
        plateGroup = plate->gameObject()->AddComponent<TogglerGroup>();
        plateMark = Child(plate->gameObject(), "Locked Mark")->AddComponent<ActiveToggler>();
        plateGroup->toggles.emplace_back(plateMark);
        plate->toggler = plateGroup;

        addTime = Child(root, "Add Time Point")->AddComponent<AddBarrierTime>();
        addTime->locker = locker;
        ring = Child(addTime->gameObject(), "Ring Point")->AddComponent<FakeButtonPoint>();
        click = Child(addTime->gameObject(), "Click Point")->AddComponent<FakeButtonPoint>();
        addTime->addTimeButton = ring;
        addTime->watchAds = click;
        root->SetActive(true);
        rt->Step();
    }

    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(parent->transform());
        return go;
    }
    void Seconds(double s) { rt->Run(static_cast<int>(s / kFrame + 0.5)); }
    bool BarrierShown() const { return laser->gameObject()->activeSelf(); }
    // Shows the ad the point asks for and ends it: earned, refused (closed early) or failed to display.
    enum class Ad { Earned, Refused, DisplayFailed, NotReady };
    void WatchAddTimeAd(Ad outcome) {
        if (outcome != Ad::NotReady) ads->FireLoaded(AdFormat::Rewarded);
        rt->Step();
        addTime->ClickAddTime();
        if (outcome == Ad::NotReady) {
            rt->Run(3);
            return;
        }
        EXPECT_EQ(ads->LastShownPlacement(AdFormat::Rewarded), "add_barrier_time");
        if (outcome == Ad::DisplayFailed) {
            ads->FireDisplayFailed(AdFormat::Rewarded);
        } else {
            if (outcome == Ad::Earned) ads->FireRewardReceived();
            ads->FireHidden(AdFormat::Rewarded);
        }
        rt->Run(3);
    }

    AppRemoteDatasVXT* remoteDatas = nullptr;
    HouseLockerVXT* locker = nullptr;
    TogglerGroup* barrierGroup = nullptr;
    ActiveToggler* laser = nullptr;
    FakeButtonPoint* unlock = nullptr;
    LockerGroup* plate = nullptr;
    platform::Text* plateText = nullptr;
    TogglerGroup* plateGroup = nullptr;
    ActiveToggler* plateMark = nullptr;
    AddBarrierTime* addTime = nullptr;
    FakeButtonPoint* ring = nullptr;
    FakeButtonPoint* click = nullptr;
};

TEST_F(HouseLockerTest, ALockCountsDownOnGameTimeStopsWhilePausedAndRunningOutKeepsTheLastUnlockTime) {
    EXPECT_FALSE(locker->IsLocked());
    EXPECT_FALSE(unlock->interactable) << "the unlock button is usable only while locked";
    EXPECT_FALSE(BarrierShown());

    std::vector<bool> states;
    auto token = locker->OnUpdateState.Subscribe([&](bool s) { states.push_back(s); });
    locker->Lock(20.0f);
    EXPECT_TRUE(locker->IsLocked());
    EXPECT_TRUE(unlock->interactable);
    EXPECT_TRUE(BarrierShown());
    EXPECT_TRUE(plateMark->gameObject()->activeSelf()) << "the plate follows the barrier's state";
    EXPECT_NEAR(locker->timeLock, 20.0f - kFrame, 1e-4) << "the first step counts in the frame of the lock";

    Seconds(5.0);
    EXPECT_NEAR(locker->timeLock, 15.0f - kFrame, 1e-3);

    // A pause freezes game time and the countdown with it.
    auto* manager = ZOVExtension::ZOVEManager::Ins();
    ASSERT_NE(manager, nullptr);
    manager->Pause();
    const float frozen = locker->timeLock;
    rt->Run(50);
    EXPECT_FLOAT_EQ(locker->timeLock, frozen);
    EXPECT_TRUE(locker->IsLocked());
    manager->UnPause();

    Seconds(16.0);
    EXPECT_FALSE(locker->IsLocked());
    EXPECT_FALSE(unlock->interactable);
    EXPECT_FALSE(BarrierShown());
    EXPECT_FALSE(plateMark->gameObject()->activeSelf());
    EXPECT_EQ(locker->lastUnlockTime, 0.0f) << "running out is not an unlock by ads";
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(HouseLockerTest, LockingWhileLockedAddsTheTimeButThePlateAddsNothing) {
    // 90 s left and the base time of 60 s: 150 s.
    locker->Lock(90.0f + static_cast<float>(kFrame));
    ASSERT_NEAR(locker->timeLock, 90.0f, 1e-4);
    locker->Lock();
    EXPECT_NEAR(locker->timeLock, 150.0f, 1e-4);

    // Stepping on the plate twice while locked adds nothing.
    plate->OnPlayerEnter(nullptr);
    plate->OnPlayerEnter(nullptr);
    EXPECT_NEAR(locker->timeLock, 150.0f, 1e-4);

    // On an open barrier the plate locks for the base time, once.
    locker->Unlock();
    plate->OnPlayerEnter(nullptr);
    EXPECT_NEAR(locker->timeLock, 60.0f - kFrame, 1e-4);
    plate->OnPlayerEnter(nullptr);
    EXPECT_NEAR(locker->timeLock, 60.0f - kFrame, 1e-4);

    // RandLock stays within 15 s and the base time.
    locker->Unlock();
    for (int i = 0; i < 20; ++i) {
        locker->Unlock();
        locker->RandLock();
        EXPECT_GE(locker->timeLock, 15.0f - kFrame - 1e-4);
        EXPECT_LE(locker->timeLock, 60.0f);
    }
}

TEST_F(HouseLockerTest, ALockInTheFrameTheCountdownRunsOutLastsItsWholeTime) {
    // The countdown's step that reaches zero closes the barrier only a frame later; a lock between the two
    // (here: by a listener of that last step) must not start a second countdown beside the first.
    bool relocked = false;
    auto token = locker->OnUpdateTime.Subscribe([&](float left) {
        if (left > 0.0f || relocked) return;
        relocked = true;
        locker->Lock(10.0f);
    });
    locker->Lock(2.0f);
    ASSERT_TRUE(rt->RunUntil([&] { return relocked; }, 40));
    Seconds(9.0);
    EXPECT_TRUE(locker->IsLocked()) << "nine seconds into a ten-second lock";
    EXPECT_NEAR(locker->timeLock, 1.0f, 0.15f) << "counted once a frame, not twice";
    Seconds(1.5);
    EXPECT_FALSE(locker->IsLocked());
}

TEST_F(HouseLockerTest, ThePlateShowsTheTimeLeftAsLockedMinutesAndSeconds) {
    struct Case {
        float left;
        const char* text;
    };
    const Case cases[] = {{65.9f, "Locked: 01:05"},
                          {59.99f, "Locked: 00:59"},
                          {0.4f, "Locked: 00:00"},
                          {3600.0f, "Locked: 60:00"},
                          {-0.05f, "Locked: 00:00"}};
    for (const Case& c : cases) EXPECT_EQ(LockerGroup::LockedText(c.left), c.text) << c.left;

    locker->Lock(65.9f + static_cast<float>(kFrame));
    EXPECT_EQ(plateText->text(), "Locked: 01:05");
    Seconds(1.0);
    EXPECT_EQ(plateText->text(), "Locked: 01:04");
}

TEST_F(HouseLockerTest, AnUnlockByAdsOpensAtOnceAndMakesTheUnlockButtonUnusable) {
    locker->Lock();
    Seconds(2.0);
    ASSERT_TRUE(unlock->success) << "the locker binds the button's success at start";
    int updates = 0;
    auto token = locker->OnUpdateTime.Subscribe([&](float) { ++updates; });
    unlock->success();  // the watched ads are paid
    EXPECT_FALSE(locker->IsLocked());
    EXPECT_FALSE(BarrierShown()) << "the barrier opens";
    EXPECT_FALSE(unlock->interactable);
    EXPECT_EQ(locker->timeLock, 0.0f);
    EXPECT_FLOAT_EQ(locker->lastUnlockTime, platform::Time::time());
    EXPECT_GT(locker->lastUnlockTime, 0.0f);
    Seconds(1.0);
    EXPECT_EQ(updates, 0) << "the countdown is stopped";
    EXPECT_FALSE(locker->IsLocked());
}

TEST_F(HouseLockerTest, TheRemoteMinutesAreCappedAndANonPositiveValueKeepsTheDefault) {
    struct Case {
        int remote, current, minutes;
    };
    const Case cases[] = {{5, 7, 5}, {120, 7, 120}, {121, 7, 120}, {100000, 7, 120}, {0, 7, 7}, {-3, 7, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(AddBarrierTime::RemoteMinutes(c.remote, c.current), c.minutes) << c.remote;
}

TEST_F(HouseLockerTest, OnlyAnEarnedAdAddsTheMinutesWhetherLockedOrNot) {
    addTime->timeAdd = 5;
    // Locked: the minutes are added.
    locker->Lock();
    const float before = locker->timeLock;
    WatchAddTimeAd(Ad::Earned);
    EXPECT_NEAR(locker->timeLock, before + 300.0f - 3 * kFrame - kFrame, 1e-2);

    // Refused, failed or not ready: nothing changes.
    for (Ad outcome : {Ad::Refused, Ad::DisplayFailed, Ad::NotReady}) {
        const float left = locker->timeLock;
        WatchAddTimeAd(outcome);
        EXPECT_NEAR(locker->timeLock, left - 4 * kFrame, 1e-2) << static_cast<int>(outcome);
        EXPECT_TRUE(locker->IsLocked());
    }

    // Open: an earned ad starts a lock of the minutes.
    locker->Unlock();
    WatchAddTimeAd(Ad::Refused);
    EXPECT_FALSE(locker->IsLocked());
    EXPECT_EQ(locker->timeLock, 0.0f);
    WatchAddTimeAd(Ad::Earned);
    EXPECT_TRUE(locker->IsLocked());
    EXPECT_GT(locker->timeLock, 300.0f - 4 * kFrame) << "counted from the frame the reward came";
    EXPECT_LE(locker->timeLock, 300.0f);
}

TEST_F(HouseLockerTest, TheRemoteFlagChoosesTheRingOrTheClickButton) {
    // Trigger ads (the default): the ring shows and fills while the player stands in the area.
    EXPECT_EQ(addTime->typeWatchAds, TypeWatchAds::TriggerAds);
    EXPECT_TRUE(ring->gameObject()->activeSelf());
    EXPECT_FALSE(click->gameObject()->activeSelf());
    EXPECT_TRUE(ring->success);
    addTime->OnPlayerEnter(nullptr);
    EXPECT_EQ(ring->fills, 1);
    addTime->OnPlayerExit(nullptr);
    EXPECT_EQ(ring->stops, 1);
    EXPECT_FALSE(ring->ringEnd);

    // A full ring shows the ad.
    addTime->OnPlayerEnter(nullptr);
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    ASSERT_TRUE(ring->ringEnd);
    ring->ringEnd();
    EXPECT_EQ(ads->Count("Show", AdFormat::Rewarded), 1);

    // Button ads: a fresh point on a remote flag that is off.
    remoteDatas->TriggerAds = false;
    GameObject* go = GameObject::Create("Other Point");
    go->SetActive(false);
    auto* other = go->AddComponent<AddBarrierTime>();
    auto* otherRing = Child(go, "Ring")->AddComponent<FakeButtonPoint>();
    auto* otherClick = Child(go, "Click")->AddComponent<FakeButtonPoint>();
    other->addTimeButton = otherRing;
    other->watchAds = otherClick;
    other->locker = locker;
    go->SetActive(true);
    rt->Step();
    EXPECT_EQ(other->typeWatchAds, TypeWatchAds::ButtonAds);
    EXPECT_FALSE(otherRing->gameObject()->activeSelf());
    EXPECT_TRUE(otherClick->gameObject()->activeSelf());
    EXPECT_TRUE(otherClick->success);
    EXPECT_FALSE(otherRing->success);
    other->OnPlayerEnter(nullptr);
    EXPECT_EQ(otherRing->fills, 0) << "no ring on a hidden ring point";
}

TEST_F(HouseLockerTest, RingsAndSubscriptionsDieWithTheirObjects) {
    // The point goes while its ring fills: the ring is stopped, and an end that still comes shows no ad.
    addTime->OnPlayerEnter(nullptr);
    std::function<void()> end = ring->ringEnd;
    ASSERT_TRUE(end);
    // The ring point is the point's child and goes with it; keep a ring point that outlives the point.
    ring->gameObject()->transform()->SetParent(nullptr);
    platform::Destroy(addTime->gameObject());
    rt->Step();
    EXPECT_EQ(ring->stops, 1);
    ads->FireLoaded(AdFormat::Rewarded);
    rt->Step();
    end();
    EXPECT_EQ(ads->Count("Show", AdFormat::Rewarded), 0);

    // The plate goes: the locker's events call nobody.
    const size_t stateSubscribers = locker->OnUpdateState.Count();
    const size_t timeSubscribers = locker->OnUpdateTime.Count();
    platform::Destroy(plate->gameObject());
    rt->Step();
    EXPECT_EQ(locker->OnUpdateState.Count(), stateSubscribers - 1);
    EXPECT_EQ(locker->OnUpdateTime.Count(), timeSubscribers - 1);
    locker->Lock(2.0f);
    Seconds(3.0);
    EXPECT_FALSE(locker->IsLocked());

    // The barrier goes first: its unlock success, bound on a button that outlives it, does nothing.
    unlock->gameObject()->transform()->SetParent(nullptr);
    platform::Destroy(locker->gameObject());
    rt->Step();
    ASSERT_TRUE(unlock->success);
    unlock->success();
}

TEST_F(HouseLockerTest, ALockBeforeTheFirstFrameOrAcrossADeactivationKeepsCounting) {
    // Locked in the frame the barrier is made, before its start step.
    GameObject* go = GameObject::Create("Early Barrier");
    auto* early = go->AddComponent<HouseLockerVXT>();
    early->Lock(10.0f);
    rt->Step();
    EXPECT_TRUE(early->IsLocked()) << "the start step keeps a running lock";
    Seconds(1.0);
    EXPECT_TRUE(early->IsLocked());

    // Switched off mid-lock, then on again: the countdown goes on from where it was.
    locker->Lock(10.0f);
    Seconds(2.0);
    locker->gameObject()->SetActive(false);
    const float left = locker->timeLock;
    rt->Run(10);
    locker->gameObject()->SetActive(true);
    EXPECT_TRUE(locker->IsLocked());
    Seconds(2.0);
    EXPECT_LT(locker->timeLock, left - 1.5f);
    Seconds(9.0);
    EXPECT_FALSE(locker->IsLocked());
}

}  // namespace
