#pragma once
// Publisher helper constants and small calls. Nothing in the game calls them.

#include <string>

#include "publisher/DeviceType.h"

namespace API {

class StaticClass {
  public:
    // Preference keys.
    static constexpr char IS_RATE[] = "IsRate";
    static constexpr char ALARM_SETTING[] = "AlarmSetting";
    static constexpr char MORE_GAME[] = "MoreGame";

    // Stored under "MoreGame", default empty.
    static std::string MoreGameLink();
    static void SetMoreGameLink(const std::string& link);

    static bool IsAndroid() { return true; }
    static bool IsIOS() { return false; }

    // From the main camera's aspect (width / height); Normal without a camera.
    static DeviceType GetCurDeviceType();
    // Landscape: [4/3, 1.775) Tablet, >= 2 Long, else Normal. Portrait: <= 0.5 Long, > 40/71 Tablet, else
    // Normal. A square screen (exactly 1) is Normal. Bounds compared as 32-bit floats.
    static DeviceType GetDeviceType(float aspect);

    // Stores int 1 under "IsRate".
    static void RateApp();
    // The Android share intent with the store page address; the desktop has no share sheet, so nothing.
    static void ShareApp();
    // Opens the stored more-games link when there is one (web addresses only), otherwise RateApp().
    static void MoreGame();
};

}  // namespace API
