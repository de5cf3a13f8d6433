/*
 * Reads the local date and time from a replaceable source held in a function-local static, or from
 * the system clock while that source is empty.
 */
#include "platform/system/LocalClock.h"

#include <chrono>
#include <ctime>

namespace platform {

namespace {

LocalClock::Source& InstalledSource() {
    static LocalClock::Source source;
    return source;
}

}  // namespace

LocalDateTime LocalClock::Now() {
    const auto& source = InstalledSource();
    return source ? source() : SystemNow();
}

void LocalClock::SetSource(Source source) {
    InstalledSource() = std::move(source);
}

LocalDateTime LocalClock::SystemNow() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // A failed conversion yields the default date, day 1 of month 1 of year 1.
    if (localtime_r(&t, &local) == nullptr) return {};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become January 2024.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
            // A leap second reads as the last second of its minute.
            local.tm_sec > 59 ? 59 : local.tm_sec};
}

}  // namespace platform
