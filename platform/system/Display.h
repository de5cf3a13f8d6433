#pragma once
// The display the game runs on: the current mode's refresh rate and whether the screen may go to sleep.

namespace platform {

enum class SleepTimeout { SystemSetting, NeverSleep };

class Display {
  public:
    // Whole hertz of the current display mode. Without a video device (headless runs, tests) or when the
    // driver reports no rate: the override when one is set, else 60.
    static int RefreshRate();
    // Tests and headless runs: the rate to report without a video device (0 clears it).
    static void SetFallbackRefreshRate(int hertz);

    static SleepTimeout sleepTimeout();
    // NeverSleep keeps the screen saver off (SDL_DisableScreenSaver); SystemSetting gives it back.
    static void SetSleepTimeout(SleepTimeout timeout);
};

}  // namespace platform
