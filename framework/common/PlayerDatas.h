#pragma once
// The framework's stored player values. Every getter reads the preference store, every setter writes it.

#include <cstdint>
#include <functional>

#include "framework/extensions/DateTime.h"

namespace ZOVExtension {

class PlayerDatas {
  public:
    // Called by SetCanVibrate, after storing, with the value read back from the store. Unset by default.
    static std::function<void(bool)> OnChangeVibrateSettingCallback;

    // "can_vibrate", default true.
    static bool CanVibrate();
    static void SetCanVibrate(bool value);
    // "is_rated_app", default false.
    static bool IsRatedApp();
    static void SetIsRatedApp(bool value);
    // "rate_count", default 0.
    static int32_t RateCount();
    static void SetRateCount(int32_t value);
    // "last_time_login", default DateTime::MinValue (0001-01-01 00:00).
    static DateTime LastTimeLogin();
    static void SetLastTimeLogin(const DateTime& value);
    // "day_login", default 0.
    static int32_t DayLogin();
    static void SetDayLogin(int32_t value);
};

}  // namespace ZOVExtension
