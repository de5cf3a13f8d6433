#pragma once
// The move-input hub: one 2D move value per frame from the "Move" action (keyboard or gamepad, normalised,
// so it always wins) or else from the on-screen joystick that it places under the finger. A focus change or
// a pause releases the joystick so that a finger held while the app leaves the foreground does not keep the
// player running.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "ui_framework/input/OnScreenJoystick.h"

namespace platform {
class InputAction;
}

class ControlPositionJoyStick : public platform::Component {
  public:
    using JoystickPointerEvent = ZOVExtension::GUI::JoystickPointerEvent;
    using OnScreenJoystick = ZOVExtension::GUI::OnScreenJoystick;

    platform::Handle<OnScreenJoystick> _mJoyStick;
    bool disableWhenNotUse = false;
    platform::Handle<platform::GameObject> tutorial;
    // The touch area on screen (pixels, origin bottom left); the joystick is placed relative to its centre.
    platform::Rect JoyStickParent;
    platform::InputAction* moveInput = nullptr;

    // Raised every frame with the move value, also when it is (0, 0).
    static inline platform::Event<platform::Vector2> OnChangeMoveInput;
    static inline platform::Event<> OnStartTouch;

    void SetMainJoyStick(OnScreenJoystick* joystick);
    platform::Vector2 GetAnchorPos(const platform::Rect& parent, const platform::Vector2& screenPos) const;

    virtual void OnPointerUp(const JoystickPointerEvent& e);
    virtual void OnPointerDown(const JoystickPointerEvent& e);
    virtual void OnDrag(const JoystickPointerEvent& e);

  protected:
    virtual void Init() {}
    virtual void OnPointerUpCallback() {}
    virtual void OnPointerDownCallback() {}
    virtual void OnDragCallback() {}

    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    void ShowByUse(OnScreenJoystick* j) const { j->Show(!disableWhenNotUse); }
    platform::EventToken upToken_, dragToken_, downToken_;
};
