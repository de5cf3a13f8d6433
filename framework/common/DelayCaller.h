#pragma once

#include "framework/common/Caller.h"
#include "framework/common/FixedCooldownTimer.h"

namespace ZOVExtension {

// Obsolete: "Use FixedCooldownTimer Instead". Not marked [[deprecated]]: its remaining users build with
// warnings as errors. The body is FixedCooldownTimer's.
class DelayCaller : public FixedDelay<Caller> {
  public:
    using FixedDelay::FixedDelay;
};

}  // namespace ZOVExtension
