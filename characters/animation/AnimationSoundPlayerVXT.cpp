/*
 * Ties an animation event to a random sound: Start registers PlaySound under eventName with this
 * object as the owner, and OnDestroy unregisters with the same pair, so trigger and eventName must
 * not change in between.
 */
#include "characters/animation/AnimationSoundPlayerVXT.h"

#include "platform/core/Random.h"
#include "ui_framework/audio/AudioManager.h"

ZOV_REGISTER_COMPONENT(AnimationSoundPlayerVXT, "AnimationSoundPlayerVXT")
    .Field("trigger", &AnimationSoundPlayerVXT::trigger)
    .Field("sounds", &AnimationSoundPlayerVXT::sounds)
    .Field("eventName", &AnimationSoundPlayerVXT::eventName);

void AnimationSoundPlayerVXT::Start() {
    if (auto* t = trigger.Get()) t->RegisterEvent(eventName, this, [this] { PlaySound(); });
}

void AnimationSoundPlayerVXT::OnDestroy() {
    if (auto* t = trigger.Get()) t->UnregisterEvent(eventName, this);
}

void AnimationSoundPlayerVXT::PlaySound() {
    if (sounds.empty()) return;
    // Range excludes its upper bound: three clips give index 0, 1 or 2.
    const auto& clip =
        sounds[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(sounds.size())))];
    if (auto* audio = ZOVExtension::Audio::AudioManager::Ins()) audio->PlaySFX(clip);
}
