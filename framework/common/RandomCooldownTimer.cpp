/*
 * Sets the next firing time to now plus a freshly drawn random delay.
 */
#include "framework/common/RandomCooldownTimer.h"

#include "platform/core/Random.h"

namespace ZOVExtension {

void RandomCooldownTimer::ResetNextTime() {
    nextTime = CurrentTime() + platform::Random::Range(timeDelayMin, timeDelayMax);
}

}  // namespace ZOVExtension
