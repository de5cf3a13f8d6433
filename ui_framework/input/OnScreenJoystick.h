#pragma once
// The on-screen joystick: a base that the hub places under the finger and a handle that follows the drag
// within handleRange canvas units (on a screen canvas, pixels over the canvas's scale factor). Its input is
// the handle's offset over the range (length at most 1), zero inside the dead zone. Drawing reads `visible`,
// `anchoredPosition` and Input(); the logic needs no drawing.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"
#include "platform/ui/EventHandlers.h"

namespace ZOVExtension::GUI {

class OnScreenJoystick : public platform::RegisteredComponent<OnScreenJoystick> {
  public:
    float handleRange = 100.0f;  // canvas units
    float deadZone = 0.1f;
    bool snapX = false;
    bool snapY = false;
    // Where the base sits in its parent area (canvas units from the area's pivot) and whether it is shown.
    platform::Vector2 anchoredPosition;
    bool visible = true;

    platform::Event<> onPointerUp;
    platform::Event<> onDrag;
    platform::Event<> onPointerDown;

    // Back to rest: released, input zero.
    void Setup();
    void OnPointerDown(const platform::PointerEventData& e);
    void OnDrag(const platform::PointerEventData& e);
    void OnPointerUp(const platform::PointerEventData& e);
    void Show(bool shown) { visible = shown; }

    platform::Vector2 Input() const { return input_; }
    bool IsHeld() const { return held_; }
    // An axis value snapped to -1, 0 or 1 by its sign.
    static float SnapFloat(float value);

  private:
    platform::Vector2 input_;
    platform::Vector2 origin_;  // screen point of the touch that placed it
    bool held_ = false;
};

}  // namespace ZOVExtension::GUI
