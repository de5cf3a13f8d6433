#pragma once

#include "framework/common/CooldownTimer.h"
#include "framework/data_structures/Pair.h"
#include "platform/core/Random.h"

namespace ZOVExtension {

// The random-delay rule, shared by RandomCooldownTimer and the older RandomDelayCaller: fires after a
// uniform random delay in [timeDelayMin, timeDelayMax] seconds of game time, drawn anew at every firing.
template <class Base>
class RandomDelay : public Base {
  public:
    RandomDelay() = default;
    RandomDelay(float min, float max) : timeDelayMin(min), timeDelayMax(max) {}
    // config.First is the minimum, config.Second the maximum.
    explicit RandomDelay(const Pair<float>& config)
        : timeDelayMin(config.First), timeDelayMax(config.Second) {}

    float TimeDelayMin() const { return timeDelayMin; }
    float TimeDelayMax() const { return timeDelayMax; }
    void ResetNextTime() override {
        this->nextTime = this->CurrentTime() + platform::Random::Range(timeDelayMin, timeDelayMax);
    }
    void SetTime(float timeMin, float timeMax) {
        timeDelayMin = timeMin;
        timeDelayMax = timeMax;
    }
    void SetConfig(const Pair<float>& config) { SetTime(config.First, config.Second); }

    float timeDelayMin = 0.0f;
    float timeDelayMax = 0.0f;
};

class RandomCooldownTimer : public RandomDelay<CooldownTimer> {
  public:
    using RandomDelay::RandomDelay;
};

}  // namespace ZOVExtension
