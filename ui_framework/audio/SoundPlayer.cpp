/*
 * Passes a clip on to the audio manager only when enough real time has gone by since the last
 * accepted request.
 */
#include "ui_framework/audio/SoundPlayer.h"

#include "platform/core/Time.h"
#include "ui_framework/audio/AudioManager.h"

namespace ZOVExtension::Audio {

SoundPlayer& SoundPlayer::PlaySound(const std::shared_ptr<platform::AudioClip>& source) {
    const float now = platform::Time::realtimeSinceStartup();
    if (now > delayTime + lastTimePlaySound) {
        // Stamped only on accepted calls, so refused ones don't prolong the wait: with a delay of
        // 0.2 and a play at 5.0, 5.1 is refused and 5.3 plays.
        lastTimePlaySound = now;
        if (AudioManager* manager = AudioManager::Ins()) manager->PlaySFX(source);
    }
    return *this;
}

}  // namespace ZOVExtension::Audio
