#pragma once
// Count-down texts and the calendar-day comparison. Texts are mm:ss and hh:mm:ss, each part zero-filled to
// two characters; minutes are not wrapped at 60 nor hours at 24. Negative seconds keep C++'s (and the
// original's) truncating division, so -5 reads "00:-5".

#include <string>

#include "framework/extensions/DateTime.h"

namespace ZOVExtension {

class DateTimeExtension {
  public:
    static std::string GetMinuteFormat(int second);
    // Truncated toward zero; NaN counts as 0 and values beyond the int range as its ends.
    static std::string ToMinuteFormat(float second);
    static std::string GetHourFormat(int second);
    static std::string GetHourFormat(float second);
    // The calendar date of current is later than that of compare; time of day and kind play no part.
    static bool IsDayAfter(const DateTime& current, const DateTime& compare);
};

}  // namespace ZOVExtension
