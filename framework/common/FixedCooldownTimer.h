#pragma once

#include "framework/common/CooldownTimer.h"

namespace ZOVExtension {

// Fires at most once every timeDelay seconds of game time.
class FixedCooldownTimer : public CooldownTimer {
  public:
    FixedCooldownTimer() = default;
    explicit FixedCooldownTimer(float delaySeconds) : timeDelay(delaySeconds) {}

    void ResetNextTime() override { nextTime = CurrentTime() + timeDelay; }
    // Both set the delay; the current mark stays until the next firing.
    void SetDelayTime(float time) { timeDelay = time; }
    void SetTimeDelay(float time) { timeDelay = time; }

    float timeDelay = 0.0f;
};

}  // namespace ZOVExtension
