#pragma once

#include "framework/common/Caller.h"
#include "framework/common/RandomCooldownTimer.h"

namespace ZOVExtension {

// Obsolete: "Use RandomCooldownTimer Instead" (not [[deprecated]], see DelayCaller.h). The body is
// RandomCooldownTimer's.
class RandomDelayCaller : public RandomDelay<Caller> {
  public:
    using RandomDelay::RandomDelay;
};

}  // namespace ZOVExtension
