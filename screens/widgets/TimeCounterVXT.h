#pragma once
// A countdown badge: shows itself, counts from time down to 0 on the scaled clock (text rounded up, white
// above 3 s and the warning colour from 3 s down, fill = what is left), then hides itself and runs finish.

#include <functional>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class TimeCounterVXT : public platform::RegisteredComponent<TimeCounterVXT> {
  public:
    platform::Handle<platform::Text> text;
    platform::Color warningColor = platform::Color::Red();
    platform::Handle<platform::Image> progressImage;
    platform::TweenHandle tween;

    // time seconds of game time; replaces a running countdown.
    void CountDown(float time, std::function<void()> finish = {});
    void StopCountDown();

    // Seconds left from which the text takes the warning colour.
    static constexpr float kWarningSeconds = 3.0f;
};
