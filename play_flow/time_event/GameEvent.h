#pragma once
// A named event that fires after an interval of game time, once or in a loop (TimeEventManager).

#include <functional>
#include <string>

#include "platform/tween/TweenHandle.h"

struct GameEvent {
    // The key it is registered under.
    std::string Id;
    // Seconds of game time between a start and the firing.
    float Interval = 0.0f;
    // Starts again at each firing.
    bool Loop = false;
    // Starts when added.
    bool AutoStart = false;
    // Runs at each firing.
    std::function<void()> Action;
    // Game time of the last start, seconds.
    float StartTime = 0.0f;
    // Carried in the record; nothing reads it.
    float Remaining = 0.0f;
    // The running delayed call.
    platform::TweenHandle Tween;
};
