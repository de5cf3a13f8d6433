#include "ui_framework/input/OnScreenJoystick.h"

#include <algorithm>

namespace ZOVExtension::GUI {

using platform::Vector2;

void OnScreenJoystick::Setup() {
    held_ = false;
    input_ = Vector2::Zero();
}

void OnScreenJoystick::OnPointerDown(const JoystickPointerEvent& e) {
    held_ = true;
    origin_ = e.position;
    input_ = Vector2::Zero();
    onPointerDown.Invoke();
}

void OnScreenJoystick::OnDrag(const JoystickPointerEvent& e) {
    if (!held_) return;
    const float range = std::max(handleRange, 1.0f);
    Vector2 v = (e.position - origin_) / range;
    const float m = v.Magnitude();
    if (m > 1.0f) v = v / m;
    input_ = m < deadZone ? Vector2::Zero() : v;
    onDrag.Invoke();
}

void OnScreenJoystick::OnPointerUp(const JoystickPointerEvent&) {
    held_ = false;
    input_ = Vector2::Zero();
    onPointerUp.Invoke();
}

float OnScreenJoystick::SnapFloat(float value) {
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

}  // namespace ZOVExtension::GUI
