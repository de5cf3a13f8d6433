#pragma once
// Calendar instant in 100 ns ticks since 0001-01-01 00:00, with a kind (unspecified, universal, local).
// Its 64-bit binary form is what stored dates hold: the low 62 bits are the ticks, the top two bits the
// kind; a local time is stored as the ticks of its universal time and becomes local again when read.

#include <chrono>
#include <cstdint>

namespace ZOVExtension {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
  public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
    // 9999-12-31 23:59:59.9999999.
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // Ticks of 1970-01-01 00:00, the system clock's epoch.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    // 0001-01-01 00:00, unspecified kind.
    static const DateTime MinValue;

    constexpr DateTime() = default;
    // Throws std::out_of_range when ticks is outside [0, MaxTicks].
    DateTime(int64_t ticks, DateTimeKind kind);
    // A calendar date and time of day. Throws std::out_of_range for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // A system clock instant as universal time (sub-tick precision is dropped).
    static DateTime FromTimePoint(std::chrono::system_clock::time_point instant);
    // The instant as a system clock time point; unspecified is taken as universal, local is converted.
    // Instants beyond the clock's range (about 1677-09-21 to 2262-04-11, MinValue among them) clamp to
    // time_point::min() or max().
    std::chrono::system_clock::time_point ToTimePoint() const;

    // Conversions between universal and local time through the process time zone (TZ). An unspecified
    // kind counts as universal for ToLocalTime and as local for ToUniversalTime. Clamped to the range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    // The 64-bit stored form; FromBinary throws std::out_of_range when the ticks are outside the range.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t data);

    int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    // Midnight of the same calendar day, same kind.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay, kind_); }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / (3600 * TicksPerSecond) % 24); }
    int Minute() const { return static_cast<int>(ticks_ / (60 * TicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }

    // Compare the ticks only, whatever the kinds (as wall-clock readings).
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

  private:
    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace ZOVExtension
