#pragma once
// A value between minValue and maxValue (left to right), set by code or by pressing and dragging along its
// rectangle. Change listeners fire only when the value really changes.
// Its out-of-line members are defined in Selectable.cpp.

#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
  public:
    UIEvent<float> onValueChanged;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;

    float value() const { return value_; }
    // Clamped to [min, max] (rounded with wholeNumbers); notifies when it changed.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

  private:
    friend struct UiContentTypes;  // registers the private fields for templates and clones
    float Sanitize(float v) const;
    void SetFromScreen(Vector2 screen);
    float value_ = 0.0f;
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::Slider);
