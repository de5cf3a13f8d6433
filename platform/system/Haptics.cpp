/*
 * Forwards each pulse to one process-wide listener and drops it when the listener is empty, which
 * is the initial state.
 */
#include "platform/system/Haptics.h"

namespace platform {

namespace {

Haptics::Listener& InstalledListener() {
    static Haptics::Listener listener;
    return listener;
}

}  // namespace

void Haptics::Pulse(HapticImpact impact) {
    if (const auto& listener = InstalledListener()) listener(impact);
}

void Haptics::SetListener(Listener listener) {
    InstalledListener() = std::move(listener);
}

}  // namespace platform
