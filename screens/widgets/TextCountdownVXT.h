#pragma once
// A countdown on a world-space text: time down to 0 on the scaled clock, rounded up to whole seconds.

#include <functional>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Text.h"

class TextCountdownVXT : public platform::RegisteredComponent<TextCountdownVXT> {
  public:
    platform::Handle<platform::Text> timeText;
    platform::TweenHandle tween;

    // time seconds of game time; replaces a running countdown.
    void CountDown(float time, std::function<void()> finish = {});
};
