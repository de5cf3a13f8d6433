#pragma once

#include "framework/common/Caller.h"
#include "framework/data_structures/Pair.h"

namespace ZOVExtension {

// Obsolete: "Use RandomCooldownTimer Instead" (not [[deprecated]], see DelayCaller.h).
class RandomDelayCaller : public Caller {
  public:
    RandomDelayCaller() = default;
    RandomDelayCaller(float min, float max) : timeDelayMin(min), timeDelayMax(max) {}
    explicit RandomDelayCaller(const Pair<float>& config)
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
    bool fixedTime = false;
};

}  // namespace ZOVExtension
