#include "economy/barrier/HouseLockerVXT.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "play_flow/managers/GameplayManagerVXT.h"

ZOV_CONTENT_REGISTRAR(HouseLockerVXT) = platform::TypeRegistry::Instance()
                                            .Component<HouseLockerVXT>("HouseLockerVXT")
                                            .Field("baseLockTime", &HouseLockerVXT::baseLockTime)
                                            .Field("toggler", &HouseLockerVXT::toggler)
                                            .Field("unlockButton", &HouseLockerVXT::unlockButton)
                                            .Field("movePoint", &HouseLockerVXT::movePoint)
                                            .Field("walls", &HouseLockerVXT::walls);

ZOVExtension::GUI::IWorldButtonPoint* HouseLockerVXT::UnlockButton() const {
    return unlockButton.Get();
}

void HouseLockerVXT::Start() {
    if (ZOVExtension::GUI::IWorldButtonPoint* button = UnlockButton()) {
        button->SetOnGetSucess([self = platform::Handle<HouseLockerVXT>(this)] {
            if (HouseLockerVXT* locker = self.Get()) locker->ClickUnlock();
        });
        if (const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins())
            if (const GameConfigsVXT* configs = gameplay->Configs())
                button->SetTotal(configs->TotalAdsToUnlockHouse);
    }
    // A lock started before this first frame (a bot house filled as the world starts) keeps its barrier up.
    SetLock(CountingDown());
}

void HouseLockerVXT::OnEnable() {
    // Routines end with their host's deactivation; a lock left with time on it counts on from here rather
    // than keeping the barrier up for ever.
    if (timeLock > 0.0f && !CountingDown()) countDown_ = StartCoroutine(IECountDown());
}

void HouseLockerVXT::Lock(float time) {
    if (timeLock > 0.0f) {
        timeLock += time;
        return;
    }
    timeLock = time;
    // A countdown that reached zero this frame has not closed the barrier yet: it counts the new time,
    // so one routine ever runs (two would count each frame twice and halve the lock).
    if (!CountingDown()) countDown_ = StartCoroutine(IECountDown());
}

void HouseLockerVXT::RandLock() {
    Lock(platform::Random::Range(kMinRandLockTime, baseLockTime));
}

void HouseLockerVXT::Unlock() {
    StopAllCoroutines();
    countDown_ = {};
    SetLock(false);
    timeLock = 0.0f;
    lastUnlockTime = platform::Time::time();
}

void HouseLockerVXT::SetOwnedByPlayer(bool owned) {
    ownedByPlayer_ = owned;
    for (const auto& h : walls)
        if (platform::Collider* wall = h.Get()) wall->SetEnabled(!owned);
}

void HouseLockerVXT::SetLock(bool isLocked) {
    isLocked_ = isLocked;
    OnUpdateState.Invoke(isLocked);
    if (ZOVExtension::GUI::IWorldButtonPoint* button = UnlockButton()) button->SetInteractable(isLocked);
    if (TogglerGroup* group = toggler.Get()) group->SetState(isLocked);
}

platform::Routine HouseLockerVXT::IECountDown() {
    SetLock(true);
    // The first step runs in the frame of the lock.
    for (;;) {
        if (timeLock <= 0.0f) {
            SetLock(false);
            // A listener of the opening may lock again; this routine is still the one running then.
            if (timeLock <= 0.0f) co_return;
            SetLock(true);
        }
        timeLock -= platform::Time::deltaTime();
        OnUpdateTime.Invoke(timeLock);
        co_await platform::NextFrame();
    }
}
