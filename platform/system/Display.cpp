#include "platform/system/Display.h"

#include <SDL.h>

namespace platform {

namespace {

struct ScreenState {
    int fallbackRate = 0;
    SleepTimeout sleep = SleepTimeout::SystemSetting;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

constexpr int kDefaultRefreshRate = 60;

}  // namespace

int Display::RefreshRate() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        SDL_DisplayMode mode{};
        if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    }
    const int fallback = State().fallbackRate;
    return fallback > 0 ? fallback : kDefaultRefreshRate;
}

void Display::SetFallbackRefreshRate(int hertz) {
    State().fallbackRate = hertz;
}

SleepTimeout Display::sleepTimeout() {
    return State().sleep;
}

void Display::SetSleepTimeout(SleepTimeout timeout) {
    State().sleep = timeout;
    // Without a video device SDL has nothing to switch; the window applies the stored choice when it opens.
    if (timeout == SleepTimeout::NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace platform
