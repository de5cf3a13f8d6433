/*
 * Drives a lock plate from its barrier's events. Start subscribes to state and time: the state
 * switches the toggler, the time goes through ShowTime to the text. A player stepping on the plate
 * starts the lock, and the display then follows from the barrier's own events.
 */
#include "economy/barrier/LockerGroup.h"

#include <algorithm>
#include <cmath>

#include "framework/extensions/DateTimeExtension.h"
#include "ui_framework/audio/AudioManager.h"

ZOV_CONTENT_REGISTRAR(LockerGroup) = platform::TypeRegistry::Instance()
                                         .Component<LockerGroup>("LockerGroup")
                                         .Field("timeText", &LockerGroup::timeText)
                                         .Field("toggler", &LockerGroup::toggler)
                                         .Field("lockSound", &LockerGroup::lockSound)
                                         .Field("locker", &LockerGroup::locker);

std::string LockerGroup::LockedText(float secondsLeft) {
    return kLockedPrefix + ZOVExtension::DateTimeExtension::ToMinuteFormat(secondsLeft);
}

void LockerGroup::Start() {
    if (TogglerGroup* group = toggler.Get()) group->SetState(false);
    HouseLockerVXT* barrier = locker.Get();
    if (!barrier) return;
    // The locker may outlive this plate or go first; the tokens are released with the plate either way.
    Own(barrier->OnUpdateState.Subscribe([this](bool isLocked) {
        if (TogglerGroup* group = toggler.Get()) group->SetState(isLocked);
    }));
    Own(barrier->OnUpdateTime.Subscribe([this](float secondsLeft) { ShowTime(secondsLeft); }));
}

void LockerGroup::ShowTime(float secondsLeft) {
    platform::Text* text = timeText.Get();
    if (!text) return;
    // Clamping keeps the cast to int in range, and NaN or infinity counts as 0. For example, 59.9
    // and 59.2 both give 59, so the text is set once for them.
    const int whole =
        std::isfinite(secondsLeft) ? static_cast<int>(std::clamp(secondsLeft, -2.0e9f, 2.0e9f)) : 0;
    if (whole == shownSeconds_) return;
    shownSeconds_ = whole;
    text->SetText(LockedText(secondsLeft));
}

void LockerGroup::OnPlayerEnter(PlayerVXT* /*player*/) {
    HouseLockerVXT* barrier = locker.Get();
    // Lock adds time to a running countdown, so this check keeps a second step from extending it.
    if (!barrier || barrier->IsLocked()) return;
    if (lockSound)
        if (auto* audio = ZOVExtension::Audio::AudioManager::Ins()) audio->PlaySFX(lockSound);
    barrier->Lock(barrier->baseLockTime);
}
