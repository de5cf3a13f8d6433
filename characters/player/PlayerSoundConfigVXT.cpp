/*
 * Ties the player's sounds to content and plays a random clip from a given list. PlayRandom is
 * static and works on whichever list the caller passes, so it keeps no state between calls and may
 * repeat a clip.
 */
#include "characters/player/PlayerSoundConfigVXT.h"

#include "framework/extensions/ListExtension.h"
#include "platform/content/TypeRegistry.h"
#include "ui_framework/audio/AudioManager.h"

ZOV_REGISTER_RECORD(PlayerSoundConfigVXT, "PlayerSoundConfigVXT")
    .Field("footStepDelayWalk", &PlayerSoundConfigVXT::footStepDelayWalk)
    .Field("footStepDelayRun", &PlayerSoundConfigVXT::footStepDelayRun)
    .Field("footStepWalkSounds", &PlayerSoundConfigVXT::footStepWalkSounds)
    .Field("footStepRunSounds", &PlayerSoundConfigVXT::footStepRunSounds)
    .Field("jumpSounds", &PlayerSoundConfigVXT::jumpSounds)
    .Field("actionSounds", &PlayerSoundConfigVXT::actionSounds)
    .Field("landingSounds", &PlayerSoundConfigVXT::landingSounds)
    .Field("hardLandingSounds", &PlayerSoundConfigVXT::hardLandingSounds)
    .Field("climbSounds", &PlayerSoundConfigVXT::climbSounds)
    .Field("deadSound", &PlayerSoundConfigVXT::deadSound)
    .Field("SupperJump", &PlayerSoundConfigVXT::SupperJump)
    .Field("Collect", &PlayerSoundConfigVXT::Collect);

void PlayerSoundConfigVXT::PlayRandom(const Clips& clips) {
    // An empty list has no element to draw, so it must be turned away first.
    if (clips.empty()) return;
    auto clip = ZOVExtension::ListExtension::RandomElement(clips);
    // The manager is looked up on each call; without one the drawn clip is dropped.
    if (auto* audio = ZOVExtension::Audio::AudioManager::Ins()) audio->PlaySFX(clip);
}
