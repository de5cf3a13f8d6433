#pragma once

#include "framework/common/CooldownTimer.h"

namespace ZOVExtension {

// The fixed-delay rule, shared by FixedCooldownTimer and the older DelayCaller: fires at most once every
// timeDelay seconds of game time.
template <class Base>
class FixedDelay : public Base {
  public:
    FixedDelay() = default;
    explicit FixedDelay(float delaySeconds) : timeDelay(delaySeconds) {}

    void ResetNextTime() override { this->nextTime = this->CurrentTime() + timeDelay; }
    // Both set the delay; the current mark stays until the next firing.
    void SetDelayTime(float time) { timeDelay = time; }
    void SetTimeDelay(float time) { timeDelay = time; }

    float timeDelay = 0.0f;
};

class FixedCooldownTimer : public FixedDelay<CooldownTimer> {
  public:
    using FixedDelay::FixedDelay;
};

}  // namespace ZOVExtension
