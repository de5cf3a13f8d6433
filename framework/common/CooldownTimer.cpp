#include "framework/common/CooldownTimer.h"

#include "framework/common/DelayCaller.h"
#include "framework/common/FixedCooldownTimer.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Time.h"

// Timers kept in components take their delay from content (the fixed timer registers in its own file).
ZOV_REGISTER_VALUE(ZOVExtension::DelayCaller).Field("timeDelay", &ZOVExtension::DelayCaller::timeDelay);

namespace ZOVExtension {

bool CooldownTimer::Call() {
    if (platform::Time::time() > nextTime) {
        ResetNextTime();
        return true;
    }
    return false;
}

bool CooldownTimer::CanCall() const {
    return platform::Time::time() > nextTime;
}

float CooldownTimer::GetTimeLeft() const {
    return nextTime - platform::Time::time();
}

float CooldownTimer::CurrentTime() const {
    return fixedTime ? platform::Time::fixedTime() : platform::Time::time();
}

}  // namespace ZOVExtension
