/*
 * Polls the keyboard each frame and sets the alpha of the canvas group cached in Start; without
 * ZOV_DEV_SHORTCUTS the Update body is empty.
 */
#include "ui_framework/widgets/ToggleAlphaGroup.h"

#include "platform/input/InputSystem.h"

ZOV_REGISTER_COMPONENT(ToggleAlphaGroup, "ToggleAlphaGroup");

void ToggleAlphaGroup::Start() {
    canvasGroup = GetComponent<platform::CanvasGroup>();
}

void ToggleAlphaGroup::Update() {
#ifdef ZOV_DEV_SHORTCUTS
    const platform::InputSystem& input = platform::InputSystem::Get();
    platform::CanvasGroup* group = canvasGroup.Get();
    if (!group || !input.keyboardPresent() || !input.GetKey(platform::Key::U)) return;
    if (input.GetKeyDown(platform::Key::Digit1)) group->SetAlpha(0.0f);
    // Tested second, so pressing both digits in one frame leaves the group visible.
    if (input.GetKeyDown(platform::Key::Digit2)) group->SetAlpha(1.0f);
#endif
}
