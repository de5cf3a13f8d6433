#include "ui_framework/input/OnScreenButton.h"

#include "platform/input/InputSystem.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::GUI::OnScreenButton, "OnScreenButton")
    .Field("action", &ZOVExtension::GUI::OnScreenButton::action);

namespace ZOVExtension::GUI {

void OnScreenButton::OnPointerDown(platform::PointerEventData&) {
    Hold(true);
}

void OnScreenButton::OnPointerUp(platform::PointerEventData&) {
    Hold(false);
}

void OnScreenButton::OnDisable() {
    // A button hidden under the finger (the flying group swapped in) must not leave its action held.
    if (held_) Hold(false);
}

void OnScreenButton::Hold(bool held) {
    held_ = held;
    if (platform::InputSystem* input = platform::InputSystem::TryGet()) input->SetScreenHeld(action, held);
}

}  // namespace ZOVExtension::GUI
