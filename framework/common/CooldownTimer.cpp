#include "framework/common/CooldownTimer.h"

#include "platform/core/Time.h"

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
