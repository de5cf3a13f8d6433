/*
 * Sets the next firing time as RandomCooldownTimer does, but passes fixedTime to CurrentTime.
 */
#include "framework/common/RandomDelayCaller.h"

#include "platform/core/Random.h"

namespace ZOVExtension {

void RandomDelayCaller::ResetNextTime() {
    nextTime = CurrentTime(fixedTime) + platform::Random::Range(timeDelayMin, timeDelayMax);
}

}  // namespace ZOVExtension
