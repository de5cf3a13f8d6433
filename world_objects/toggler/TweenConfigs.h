#pragma once
// How one keyframe of a transform animation is reached: ease, delay, and a duration (or a speed).

#include "platform/tween/Ease.h"

struct TweenConfigs {
    platform::Ease Ease = platform::Ease::Linear;
    float TimeDelay = 0.0f;  // seconds of game time before the keyframe's tweens start
    float TimeDo = 0.5f;     // seconds, or units (degrees) per second when SpeedBase
    bool SpeedBase = false;
    bool DisableDoPosition = false;
    bool DisableDoRotate = false;
    bool DisableDoScale = false;
};
