/*
 * Gives the elements their two inputs, each read from a singleton that may be absent.
 */
#include "world_objects/theme/ElementBase.h"

#include "play_flow/AppRemoteDatasVXT.h"
#include "play_flow/time_event/TimeEventManager.h"

bool ElementBase::ThemeFlag() {
    const AppRemoteDatasVXT* remote = AppRemoteDatasVXT::Ins();
    return remote && remote->themeHalloween;
}

bool ElementBase::DayPhase(bool& isDayNow) {
    const TimeEventManager* events = TimeEventManager::Ins();
    // isDayNow is left untouched here, so callers check the result first.
    if (!events) return false;
    isDayNow = events->isDay;
    return true;
}
