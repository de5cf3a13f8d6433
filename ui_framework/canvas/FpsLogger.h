#pragma once
// A frame counter on a text: once a second of game time it shows "FPS: <frames>", coloured good or bad
// against goodFps. Off, the text is empty. It counts on game time, so it holds still while a pause screen
// stops the clock.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/ui/Text.h"

namespace ZOVExtension::GUI {

class FpsLogger : public platform::RegisteredComponent<FpsLogger> {
  public:
    bool showFps = false;
    platform::Handle<platform::Text> fpsText;
    platform::Color goodFpsColor = platform::Color::Green();
    platform::Color badFpsColor = platform::Color::Red();
    int goodFps = 55;       // frames a second from which the count shows in goodFpsColor
    int fpsCount = 0;       // frames counted since the last reading
    float nextTime = 0.0f;  // game time of the next reading, seconds

  protected:
    void Update() override;
};

}  // namespace ZOVExtension::GUI
