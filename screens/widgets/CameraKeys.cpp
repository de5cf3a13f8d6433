/*
 * Turns held keys and right-button mouse movement into one drag per frame and raises it on the
 * touch panel's event, where listeners receive it like a finger's.
 */
#include "screens/widgets/CameraKeys.h"

#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "screens/widgets/UITouchPanelVXT.h"

ZOV_REGISTER_COMPONENT(CameraKeys, "CameraKeys").Field("keyTurnSpeed", &CameraKeys::keyTurnSpeed);

using platform::Key;
using platform::Vector2;

Vector2 CameraKeys::FrameTurn() const {
    const platform::InputSystem* input = platform::InputSystem::TryGet();
    if (!input) return {};
    Vector2 turn;
    // At a speed of 480, a frame of 0.02 s gives 9.6 pixels. Z and X held together cancel out to
    // 0.
    const float step = keyTurnSpeed * platform::Time::deltaTime();
    if (input->GetKey(Key::Z)) turn.x -= step;
    if (input->GetKey(Key::X)) turn.x += step;
    // The frame the button goes down the pointer may have jumped from wherever it was last seen.
    if (input->GetKey(Key::MouseRight) && !input->GetKeyDown(Key::MouseRight)) turn += input->mouseDelta();
    return turn;
}

void CameraKeys::Update() {
    const Vector2 turn = FrameTurn();
    if (turn.x != 0.0f || turn.y != 0.0f) UITouchPanelVXT::OnChangeInput.Invoke(turn);
}
