/*
 * Refills are worked out on demand from the wall clock, with no timer running. Refill turns the
 * time since the stored start into whole units, then writes back both the quantity and the moved
 * start, while OnComsume resets that start when a full quantity is drawn on. Times pass through
 * FormatTime and ParseTime, which agree on one whole-second text form.
 */
#include "framework/inventory/LimitedInventory.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/prefs/PreferenceStore.h"
#include "platform/system/LocalClock.h"

namespace ZOVExtension {

ZOV_CONTENT_REGISTRAR(LimitedInventory) = LimitedInventory::RegisterFields(
    platform::TypeRegistry::Instance().Record<LimitedInventory>("LimitedInventory"));

DateTime LimitedInventory::Now() {
    const platform::LocalDateTime l = platform::LocalClock::Now();
    return DateTime(l.year, l.month, l.day, l.hour, l.minute, l.second, DateTimeKind::Local);
}

std::string LimitedInventory::FormatTime(const DateTime& time) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                  time.Hour(), time.Minute(), time.Second());
    return text;
}

std::optional<DateTime> LimitedInventory::ParseTime(std::string_view text) {
    // Exactly "dddd-dd-dd dd:dd:dd".
    static constexpr std::string_view kShape = "dddd-dd-dd dd:dd:dd";
    if (text.size() != kShape.size()) return std::nullopt;
    for (size_t i = 0; i < kShape.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 'd' in the shape stands for one digit; other characters must match literally. Month 13
        // still passes here and is left to the DateTime constructor.
        if (kShape[i] == 'd' ? !digit : text[i] != kShape[i]) return std::nullopt;
    }
    const auto number = [&](size_t at, size_t length) {
        int value = 0;
        for (size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    try {
        return DateTime(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2),
                        DateTimeKind::Local);
    } catch (const std::out_of_range&) {
        return std::nullopt;  // a date that does not exist
    }
}

DateTime LimitedInventory::TimeStartCountDownHeart() const {
    const std::string text = platform::PlayerPrefs::GetString(StartKey(), "");
    if (const std::optional<DateTime> start = ParseTime(text)) return *start;
    return Now();
}

void LimitedInventory::SetTimeStartCountDownHeart(const DateTime& start) {
    platform::PlayerPrefs::SetString(StartKey(), FormatTime(start));
}

// Taking from 4 of 5 leaves the start alone, so time already waited still counts.
void LimitedInventory::OnComsume() {
    // Full before this consumption: the refill clock starts now.
    if (quantityBeforeConsume_ >= MaxQuantity) SetTimeStartCountDownHeart(Now());
}

int LimitedInventory::Refill() {
    const int32_t quantity = Quantity();
    if (quantity >= MaxQuantity || TimeRefill <= 0) return 0;
    const DateTime now = Now();
    const DateTime start = TimeStartCountDownHeart();
    // The start can lie after now, when the device clock was set back or TimeStartCountDownHeart
    // fell back to a later Now(), so negative time counts as 0.
    const int64_t seconds = std::max<int64_t>(0, (now.Ticks() - start.Ticks()) / DateTime::TicksPerSecond);
    const int64_t units = seconds / TimeRefill;
    StoreQuantity(static_cast<int32_t>(std::min<int64_t>(int64_t(quantity) + units, MaxQuantity)));
    // Moving by whole units keeps the remainder: with TimeRefill 300 and 700 seconds gone, units
    // is 2, the start moves 600 and the call returns 300 - 100 = 200.
    const int64_t moved = start.Ticks() + units * TimeRefill * DateTime::TicksPerSecond;
    SetTimeStartCountDownHeart(DateTime(std::min(moved, DateTime::MaxTicks), DateTimeKind::Local));
    return static_cast<int>(std::max<int64_t>(0, TimeRefill - seconds % TimeRefill));
}

}  // namespace ZOVExtension
