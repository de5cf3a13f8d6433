/*
 * Converts between 100 ns ticks, calendar fields, system clock instants, local and universal time,
 * and the 64-bit stored form. Time zone offsets come from the C library for a given universal
 * instant, and the local, universal and stored conversions build on that lookup. Constructors
 * reject ticks outside the range, so conversions that may step over an end clamp first. Calendar
 * fields are read straight from the ticks, without regard to the kind.
 */
#include "framework/extensions/DateTime.h"

#include <ctime>
#include <stdexcept>

namespace ZOVExtension {

namespace {

// MaxTicks is about 3.16e18 and 2 to the power 62 about 4.61e18, so valid ticks never reach the
// two kind bits.
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

// Without this, shifting a time near either end of the range by a zone offset would make the
// constructor throw.
int64_t ClampTicks(int64_t ticks) {
    return ticks < 0 ? 0 : (ticks > DateTime::MaxTicks ? DateTime::MaxTicks : ticks);
}

// Offset of local time from universal time, in ticks, at the given universal instant.
int64_t LocalOffsetAtUtc(int64_t utcTicks) {
    // Dividing before subtracting rounds down for instants before 1970 too: half a second before
    // the epoch gives -1, where subtracting first would truncate to 0.
    const int64_t seconds =
        utcTicks / DateTime::TicksPerSecond - DateTime::UnixEpochTicks / DateTime::TicksPerSecond;
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond;
}

std::chrono::year_month_day CivilDay(int64_t ticks) {
    const int64_t daysSinceUnix =
        ticks / DateTime::TicksPerDay - DateTime::UnixEpochTicks / DateTime::TicksPerDay;
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(daysSinceUnix)));
}

}  // namespace

// Initialised at compile time, so static initialisers in other files can use it whatever order
// they run in.
constinit const DateTime DateTime::MinValue{};

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("DateTime: ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
    const std::chrono::year_month_day ymd{std::chrono::year(year),
                                          std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    // The year is checked separately because ok() also accepts years outside 1 to 9999; ok()
    // itself rejects dates such as 30 February.
    if (year < 1 || year > 9999 || !ymd.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        throw std::out_of_range("DateTime: no such date or time");
    }
    // The epoch is day 719162 counted from 0001-01-01, so 1970-01-02 becomes day 719163.
    const int64_t days = std::chrono::sys_days(ymd).time_since_epoch().count() + UnixEpochTicks / TicksPerDay;
    ticks_ = days * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond;
}

DateTime DateTime::FromTimePoint(std::chrono::system_clock::time_point instant) {
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>>(
            instant.time_since_epoch());
    return DateTime(ClampTicks(ticks.count() + UnixEpochTicks), DateTimeKind::Utc);
}

std::chrono::system_clock::time_point DateTime::ToTimePoint() const {
    using Clock = std::chrono::system_clock;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TicksPerSecond>>;
    const int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    const Ticks sinceEpoch(utc - UnixEpochTicks);
    // The clock's 64-bit nanoseconds span only about 1677-2262: converting MinValue (the default of stored
    // dates) would overflow, so the ends of the clock stand for everything beyond them.
    if (sinceEpoch > std::chrono::duration_cast<Ticks>(Clock::duration::max()))
        return Clock::time_point::max();
    if (sinceEpoch < std::chrono::duration_cast<Ticks>(Clock::duration::min()))
        return Clock::time_point::min();
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(sinceEpoch));
}

DateTime DateTime::ToLocalTime() const {
    // A time that is already local returns unchanged, so the offset is never added twice.
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ClampTicks(ticks_ + LocalOffsetAtUtc(ticks_)), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset depends on the universal instant we are looking for: guess with the offset at the wall
    // time read as universal, then correct once (enough across a daylight-saving change).
    const int64_t firstOffset = LocalOffsetAtUtc(ticks_);
    int64_t utc = ticks_ - firstOffset;
    const int64_t secondOffset = LocalOffsetAtUtc(ClampTicks(utc));
    // Take a zone that goes from +1 to +2 hours at 01:00 universal. Local 01:30 that day, read as
    // universal, finds +2 and guesses 23:30 the day before; the offset there is +1, so the result
    // is corrected to 00:30.
    if (secondOffset != firstOffset) utc = ticks_ - secondOffset;
    return DateTime(ClampTicks(utc), DateTimeKind::Utc);
}

int64_t DateTime::ToBinary() const {
    // Local is 2, which sets the top bit, so the stored number of a local time is negative.
    const uint64_t kindBits = static_cast<uint64_t>(kind_) << 62;
    const int64_t ticks = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    return static_cast<int64_t>(kindBits | static_cast<uint64_t>(ticks));
}

DateTime DateTime::FromBinary(int64_t data) {
    const uint64_t bits = static_cast<uint64_t>(data);
    const int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    // The 62 bits can hold more than MaxTicks, so corrupt data is refused here before the kind is
    // looked at.
    if (ticks > MaxTicks) throw std::out_of_range("DateTime: stored ticks out of range");
    switch (bits >> 62) {
        case 0:
            return DateTime(ticks, DateTimeKind::Unspecified);
        case 1:
            return DateTime(ticks, DateTimeKind::Utc);
        default:
            // Local (and the ambiguous-daylight-saving variant of local): universal ticks made local again.
            return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
    }
}

int DateTime::Year() const {
    return static_cast<int>(CivilDay(ticks_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDay(ticks_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDay(ticks_).day()));
}

}  // namespace ZOVExtension
