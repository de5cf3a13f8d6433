/*
 * Formats second counts as timer texts and compares two dates by calendar day. The hour format
 * reuses the minute format for its remainder, and the float versions first truncate to int.
 */
#include "framework/extensions/DateTimeExtension.h"

#include <cmath>
#include <limits>

#include "framework/extensions/StringExtension.h"

namespace ZOVExtension {
namespace {

// A float cast to int is undefined outside the int range; a timer text must never take the game down.
int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // This is 2 to the power 31, exact as a float; the largest int is not, and would round up to
    // it.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::string Two(int value) {
    return StringExtension::FillBefore(std::to_string(value), "0", 2);
}

}  // namespace

std::string DateTimeExtension::GetMinuteFormat(int second) {
    return Two(second / 60) + ":" + Two(second % 60);
}

std::string DateTimeExtension::ToMinuteFormat(float second) {
    return GetMinuteFormat(TruncateToInt(second));
}

std::string DateTimeExtension::GetHourFormat(int second) {
    // 3725 gives 1 hour and a remainder of 125, which reads "01:02:05".
    return Two(second / 3600) + ":" + GetMinuteFormat(second % 3600);
}

std::string DateTimeExtension::GetHourFormat(float second) {
    return GetHourFormat(TruncateToInt(second));
}

bool DateTimeExtension::IsDayAfter(const DateTime& current, const DateTime& compare) {
    // A smaller unit decides only when the larger ones are equal.
    if (current.Year() != compare.Year()) return current.Year() > compare.Year();
    if (current.Month() != compare.Month()) return current.Month() > compare.Month();
    return current.Day() > compare.Day();
}

}  // namespace ZOVExtension
