#pragma once
// A per-clip throttle: plays the clip as an effect only when more than `delayTime` seconds of real time
// have passed since it last played through this throttle.

#include <memory>

#include "platform/audio/AudioClip.h"

namespace ZOVExtension::Audio {

class SoundPlayer {
  public:
    explicit SoundPlayer(float delay) : delayTime(delay) {}

    SoundPlayer& PlaySound(const std::shared_ptr<platform::AudioClip>& source);
    SoundPlayer& SetTimeDelay(float delay) {
        delayTime = delay;
        return *this;
    }

    float lastTimePlaySound = 0.0f;  // real-time seconds
    float delayTime = 0.2f;          // seconds
};

}  // namespace ZOVExtension::Audio
