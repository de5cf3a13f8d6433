#pragma once
#include "platform/math/Vector2.h"

namespace ZOVExtension::GUI {

// A pointer event handed to the move-input hub and its joystick: screen position in pixels (origin bottom
// left) and the pointer's id (0 is the mouse).
struct JoystickPointerEvent {
    platform::Vector2 position;
    int pointerId = 0;
};

}  // namespace ZOVExtension::GUI
