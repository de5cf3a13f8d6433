#pragma once
// The local calendar date and time of the device. This is the one reading of the OS clock the game makes
// (the start-up hook compares calendar days); tests and headless runs replace the source.

#include <functional>

namespace platform {

// A wall-clock reading in the device's time zone. month 1..12, day 1..31, hour 0..23, minute and second
// 0..59.
struct LocalDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class LocalClock {
  public:
    using Source = std::function<LocalDateTime()>;

    // The current local date and time from the installed source (default: the system clock through the
    // process time zone).
    static LocalDateTime Now();
    // Replaces the source; an empty function restores the system clock.
    static void SetSource(Source source);
    // The system clock's reading, whatever source is installed.
    static LocalDateTime SystemNow();
};

}  // namespace platform
