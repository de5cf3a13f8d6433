/*
 * Turns pointer events into a direction: a press stores its screen point as the origin, a drag
 * recomputes the input from the offset to that origin, and a release zeroes it. Each handler
 * updates the state before raising its event, so a listener reading Input() or IsHeld() sees the
 * new values.
 */
#include "ui_framework/input/OnScreenJoystick.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::GUI::OnScreenJoystick, "OnScreenJoystick")
    .Field("handleRange", &ZOVExtension::GUI::OnScreenJoystick::handleRange)
    .Field("deadZone", &ZOVExtension::GUI::OnScreenJoystick::deadZone)
    .Field("snapX", &ZOVExtension::GUI::OnScreenJoystick::snapX)
    .Field("snapY", &ZOVExtension::GUI::OnScreenJoystick::snapY)
    .Field("anchoredPosition", &ZOVExtension::GUI::OnScreenJoystick::anchoredPosition)
    .Field("visible", &ZOVExtension::GUI::OnScreenJoystick::visible);

namespace ZOVExtension::GUI {

using platform::Vector2;

void OnScreenJoystick::Setup() {
    held_ = false;
    input_ = Vector2::Zero();
}

void OnScreenJoystick::OnPointerDown(const platform::PointerEventData& e) {
    held_ = true;
    origin_ = e.position;
    input_ = Vector2::Zero();
    onPointerDown.Invoke();
}

void OnScreenJoystick::OnDrag(const platform::PointerEventData& e) {
    if (!held_) return;
    // The range is in canvas units, as the view draws it; the finger moves in screen pixels.
    const platform::Canvas* canvas = gameObject()->GetComponentInParent<platform::Canvas>(true);
    const bool screenCanvas = canvas && canvas->rootCanvas()->renderMode != platform::RenderMode::WorldSpace;
    const float range = std::max(handleRange * (screenCanvas ? canvas->scaleFactor() : 1.0f), 1.0f);
    // With handleRange 100 and a scale factor of 2 the range is 200 pixels: a 100-pixel drag gives
    // length 0.5, a 300-pixel drag gives 1.5 and is cut to 1. The floor of 1 above keeps this from
    // dividing by zero.
    Vector2 v = (e.position - origin_) / range;
    const float m = v.Magnitude();
    if (m > 1.0f) v = v / m;
    input_ = m < deadZone ? Vector2::Zero() : v;
    onDrag.Invoke();
}

void OnScreenJoystick::OnPointerUp(const platform::PointerEventData&) {
    held_ = false;
    input_ = Vector2::Zero();
    onPointerUp.Invoke();
}

float OnScreenJoystick::SnapFloat(float value) {
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

}  // namespace ZOVExtension::GUI
