#pragma once
// The older polled timer family, kept for its users; new code uses FixedCooldownTimer and
// RandomCooldownTimer. Same body and firing rule as CooldownTimer (see there); a type of its own so the two
// families stay apart where code names them.

#include "framework/common/CooldownTimer.h"

namespace ZOVExtension {

class Caller : public CooldownTimer {};

}  // namespace ZOVExtension
