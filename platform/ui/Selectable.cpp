/*
 * Turns pointer events into clicks, toggles and slider values. User input passes the shared
 * interactability check first, while the value setters called from code do not. Setters store the
 * new value before raising the event, so a listener that reads it back sees the new state.
 */
#include "platform/ui/Selectable.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace platform {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::IsInteractable(gameObject());
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& /*e*/) {
    Click();
}

void Toggle::SetIsOn(bool on) {
    // Setting the same state raises no event, which also ends loops between listeners that set
    // each other.
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData& /*e*/) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

float Slider::Sanitize(float v) const {
    // Ordering the bounds allows a slider whose minValue is above its maxValue.
    const float lo = std::fmin(minValue, maxValue);
    const float hi = std::fmax(minValue, maxValue);
    if (std::isnan(v)) v = lo;  // a NaN would stick and compare unequal forever
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) {
    v = Sanitize(v);
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(v);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Sanitize(v);
}

float Slider::normalizedValue() const {
    // Reversed bounds work too: from 20 to 10, value 18 gives -2 / -10 = 0.2. Equal bounds give 0.
    return maxValue != minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetFromScreen(Vector2 screen) {
    if (!IsInteractable()) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const Vector3 local = rt->WorldMatrix().Inverse().MultiplyPoint3x4({screen.x, screen.y, 0});
    const Rect r = rt->rect();
    if (r.width <= 0.0f) return;
    // r.x is the left edge relative to the pivot: with width 200 and a centred pivot, local x 50
    // gives 150 / 200 = 0.75.
    SetNormalizedValue(Mathf::Clamp01((local.x - r.x) / r.width));
}

void Slider::OnPointerDown(PointerEventData& e) {
    SetFromScreen(e.position);
}
void Slider::OnDrag(PointerEventData& e) {
    SetFromScreen(e.position);
}

}  // namespace platform
