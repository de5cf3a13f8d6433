/*
 * Compares the frame clock with a stored mark: a mark of 5.0 fires at 5.1 but not at exactly 5.0,
 * and firing then calls ResetNextTime.
 */
#include "framework/common/Caller.h"

#include "platform/core/Time.h"

namespace ZOVExtension {

bool Caller::Call() {
    if (platform::Time::time() > nextTime) {
        ResetNextTime();
        return true;
    }
    return false;
}

bool Caller::CanCall() const {
    return platform::Time::time() > nextTime;
}

float Caller::GetTimeLeft() const {
    return nextTime - platform::Time::time();
}

float Caller::CurrentTime(bool fixedTime) {
    return fixedTime ? platform::Time::fixedTime() : platform::Time::time();
}

}  // namespace ZOVExtension
