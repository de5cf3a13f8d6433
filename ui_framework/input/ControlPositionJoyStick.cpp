/*
 * Merges two input sources into one move event: Update asks the action first and falls back to the
 * joystick. Pointer events on the touch area pass through this component to the joystick, so it
 * can be moved before it gets the press. SetMainJoyStick binds one joystick at a time and is first
 * called from Awake; lifting the finger, losing focus, pausing and being disabled all end in the
 * same release.
 */
#include "ui_framework/input/ControlPositionJoyStick.h"

#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransformUtility.h"

ZOV_REGISTER_COMPONENT(ControlPositionJoyStick, "ControlPositionJoyStick")
    .Field("_mJoyStick", &ControlPositionJoyStick::_mJoyStick)
    .Field("disableWhenNotUse", &ControlPositionJoyStick::disableWhenNotUse)
    .Field("tutorial", &ControlPositionJoyStick::tutorial);

using platform::Vector2;

void ControlPositionJoyStick::Awake() {
    JoyStickParent = GetComponent<platform::RectTransform>();
    SetMainJoyStick(_mJoyStick.Get());
    auto& input = platform::InputSystem::Get();
    moveInput = input.FindAction("Move");
    // Releases on every focus change and every pause or resume.
    Own(input.focusChanged.Subscribe([this](bool) {
        // No pointer event comes with a focus change, so a default one is passed to run the same
        // release as a lifted finger.
        platform::PointerEventData none;
        OnPointerUp(none);
    }));
    Own(input.pauseChanged.Subscribe([this](bool) {
        platform::PointerEventData none;
        OnPointerUp(none);
    }));
}

void ControlPositionJoyStick::SetMainJoyStick(OnScreenJoystick* joystick) {
    // Dropping the old subscriptions first keeps a replaced joystick from calling this hub;
    // passing null just unbinds.
    upToken_.Release();
    dragToken_.Release();
    downToken_.Release();
    _mJoyStick = joystick;
    if (!joystick) return;
    platform::Canvas* canvas = gameObject()->GetComponentInParent<platform::Canvas>(true);
    _mCanvas = canvas;
    _mCanvasRect = canvas ? canvas->GetComponent<platform::RectTransform>() : nullptr;
    _mCamera = canvas ? canvas->EventCamera() : platform::Camera::main();
    upToken_ = joystick->onPointerUp.Subscribe([this] { OnPointerUpCallback(); });
    dragToken_ = joystick->onDrag.Subscribe([this] { OnDragCallback(); });
    downToken_ = joystick->onPointerDown.Subscribe([this] { OnPointerDownCallback(); });
    // Init runs before the joystick's Setup, and on the call from Awake moveInput is still null,
    // which an override must allow for.
    Init();
    joystick->Setup();
    // Idle: hidden when it only shows while held.
    ShowByUse(joystick);
}

Vector2 ControlPositionJoyStick::GetAnchorPos(const platform::RectTransform* UIElementParent,
                                              const Vector2& screenPos) const {
    const platform::Canvas* canvas = _mCanvas.Get();
    // The mode is read from the root canvas, which decides how nested ones are drawn. Having no
    // canvas counts as an overlay, so no camera is used.
    const bool overlay =
        !canvas || canvas->rootCanvas()->renderMode == platform::RenderMode::ScreenSpaceOverlay;
    Vector2 local = Vector2::Zero();
    platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        UIElementParent, screenPos, overlay ? nullptr : _mCamera.Get(), local);
    return local;
}

void ControlPositionJoyStick::Update() {
    Vector2 v = moveInput ? moveInput->ReadVector2() : Vector2::Zero();
    // (3, 4) has length 5 and becomes (0.6, 0.8); a length of 0.00001 or less becomes zero instead
    // of being divided by.
    v = v.Magnitude() > 0.00001f ? v.Normalized() : Vector2::Zero();
    // The squared length is now about 1 or exactly 0, so the joystick is read only when the action
    // is idle.
    if (v.SqrMagnitude() < 0.1f) {
        if (OnScreenJoystick* j = _mJoyStick.Get()) {
            const Vector2 in = j->Input();
            // Each axis snaps on its own, and the result is not normalised here, unlike the
            // action's value.
            v = {j->snapX ? OnScreenJoystick::SnapFloat(in.x) : in.x,
                 j->snapY ? OnScreenJoystick::SnapFloat(in.y) : in.y};
        }
    }
    OnChangeMoveInput.Invoke(v);
}

void ControlPositionJoyStick::OnPointerDown(platform::PointerEventData& e) {
    OnStartTouch.Invoke();
    OnScreenJoystick* j = _mJoyStick.Get();
    if (j) {
        // Set before the press is forwarded, so the joystick's own handler already runs with the
        // new position.
        j->anchoredPosition = GetAnchorPos(JoyStickParent.Get(), e.position);
        j->OnPointerDown(e);
        j->Show(true);
    }
    if (platform::GameObject* t = tutorial.Get()) t->SetActive(false);
}

void ControlPositionJoyStick::OnDrag(platform::PointerEventData& e) {
    if (OnScreenJoystick* j = _mJoyStick.Get()) j->OnDrag(e);
}

void ControlPositionJoyStick::OnPointerUp(platform::PointerEventData& e) {
    if (OnScreenJoystick* j = _mJoyStick.Get()) {
        j->OnPointerUp(e);
        ShowByUse(j);
    }
}

void ControlPositionJoyStick::OnDisable() {
    if (OnScreenJoystick* j = _mJoyStick.Get()) {
        // A finger may still be down when the hub is disabled, so the joystick is released here
        // without waiting for a pointer up.
        j->OnPointerUp(platform::PointerEventData{});
        ShowByUse(j);
    }
}
