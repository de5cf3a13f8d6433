#pragma once

#include "framework/common/Caller.h"

namespace ZOVExtension {

// Obsolete: "Use FixedCooldownTimer Instead". Not marked [[deprecated]]: its remaining users build with
// warnings as errors.
class DelayCaller : public Caller {
  public:
    DelayCaller() = default;
    explicit DelayCaller(float delaySeconds) : timeDelay(delaySeconds) {}

    void ResetNextTime() override { nextTime = CurrentTime(fixedTime) + timeDelay; }
    void SetDelayTime(float time) { timeDelay = time; }
    void SetTimeDelay(float time) { timeDelay = time; }

    float timeDelay = 0.0f;
    bool fixedTime = false;
};

}  // namespace ZOVExtension
