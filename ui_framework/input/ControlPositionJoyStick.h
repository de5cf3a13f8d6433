#pragma once
// The move-input hub: one 2D move value per frame from the "Move" action (keyboard or gamepad, normalised,
// so it always wins) or else from the on-screen joystick that it places under the finger. A focus change or
// a pause releases the joystick so that a finger held while the app leaves the foreground does not keep the
// player running. It receives the UI event system's pointer events: put it on a node with a raycast-target
// graphic (the touch area) under a canvas. The touch point is mapped into the area's own rectangle, so the
// joystick sits under the finger whatever the canvas scaling, window size or canvas kind.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/input/OnScreenJoystick.h"

namespace platform {
class InputAction;
}

class ControlPositionJoyStick : public platform::RegisteredComponent<ControlPositionJoyStick>,
                                public platform::IPointerDownHandler,
                                public platform::IPointerUpHandler,
                                public platform::IDragHandler {
  public:
    using OnScreenJoystick = ZOVExtension::GUI::OnScreenJoystick;

    platform::Handle<OnScreenJoystick> _mJoyStick;
    bool disableWhenNotUse = false;
    platform::Handle<platform::GameObject> tutorial;
    // Its own rectangle (found at creation); the joystick is placed in its local space.
    platform::Handle<platform::RectTransform> JoyStickParent;
    // The canvas above the hub and its rectangle, and the camera that sees that canvas (its world camera,
    // else the main camera); taken by SetMainJoyStick.
    platform::Handle<platform::Canvas> _mCanvas;
    platform::Handle<platform::RectTransform> _mCanvasRect;
    platform::Handle<platform::Camera> _mCamera;
    platform::InputAction* moveInput = nullptr;

    // Raised every frame with the move value, also when it is (0, 0).
    static inline platform::Event<platform::Vector2> OnChangeMoveInput;
    static inline platform::Event<> OnStartTouch;

    void SetMainJoyStick(OnScreenJoystick* joystick);
    // The local point of the rectangle under a screen point; the camera takes part unless the canvas is a
    // screen overlay. The rectangle's origin (its pivot) when the point cannot be mapped.
    platform::Vector2 GetAnchorPos(const platform::RectTransform* UIElementParent,
                                   const platform::Vector2& screenPos) const;

    void OnPointerUp(platform::PointerEventData& e) override;
    void OnPointerDown(platform::PointerEventData& e) override;
    void OnDrag(platform::PointerEventData& e) override;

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
