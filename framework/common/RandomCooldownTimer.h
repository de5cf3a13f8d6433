#pragma once

#include "framework/common/CooldownTimer.h"
#include "framework/data_structures/Pair.h"

namespace ZOVExtension {

// Fires after a uniform random delay in [timeDelayMin, timeDelayMax] seconds of game time, drawn anew at
// every firing.
class RandomCooldownTimer : public CooldownTimer {
  public:
    RandomCooldownTimer() = default;
    RandomCooldownTimer(float min, float max) : timeDelayMin(min), timeDelayMax(max) {}
    // config.First is the minimum, config.Second the maximum.
    explicit RandomCooldownTimer(const Pair<float>& config)
        : timeDelayMin(config.First), timeDelayMax(config.Second) {}

    float TimeDelayMin() const { return timeDelayMin; }
    float TimeDelayMax() const { return timeDelayMax; }
    void ResetNextTime() override;
    void SetTime(float timeMin, float timeMax) {
        timeDelayMin = timeMin;
        timeDelayMax = timeMax;
    }
    void SetConfig(const Pair<float>& config) { SetTime(config.First, config.Second); }

    float timeDelayMin = 0.0f;
    float timeDelayMax = 0.0f;
};

}  // namespace ZOVExtension
