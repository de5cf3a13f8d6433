/*
 * Builds and updates the two images of the joystick. Build puts the base under the touch area and
 * the handle under the base, so the handle's position is an offset that travels with the base.
 * Refresh runs once at the end of Build, so the images are right before the first late step.
 */
#include "ui_framework/input/JoystickView.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"

ZOV_REGISTER_COMPONENT(ZOVExtension::GUI::JoystickView, "JoystickView")
    .Field("joystick", &ZOVExtension::GUI::JoystickView::joystick)
    .Field("baseNode", &ZOVExtension::GUI::JoystickView::baseNode)
    .Field("handleNode", &ZOVExtension::GUI::JoystickView::handleNode);

namespace ZOVExtension::GUI {

using platform::Vector2;

JoystickView* JoystickView::Build(platform::GameObject* touchArea, OnScreenJoystick* stick) {
    // A range of 100 gives a base 200 wide and a handle 80 wide; an input of (1, 0) then shifts
    // the handle by 100, half the base's width.
    const float range = stick ? stick->handleRange : 100.0f;
    platform::Image* base =
        platform::UIFactory::CreateImage("Joystick Base", touchArea, {}, {range * 2.0f, range * 2.0f});
    base->SetColor(platform::Color(1.0f, 1.0f, 1.0f, 0.25f));
    base->raycastTarget = false;
    platform::Image* handle = platform::UIFactory::CreateImage("Joystick Handle", base->gameObject(), {},
                                                               {range * 0.8f, range * 0.8f});
    handle->SetColor(platform::Color(1.0f, 1.0f, 1.0f, 0.6f));
    handle->raycastTarget = false;
    auto* view = touchArea->AddComponent<JoystickView>();
    view->joystick = stick;
    view->baseNode = base->gameObject()->GetComponent<platform::RectTransform>();
    view->handleNode = handle->gameObject()->GetComponent<platform::RectTransform>();
    view->Refresh();
    return view;
}

void JoystickView::Refresh() {
    OnScreenJoystick* stick = joystick.Get();
    platform::RectTransform* base = baseNode.Get();
    if (!base) return;
    const bool shown = stick && stick->visible && stick->isActiveAndEnabled();
    // Switched only on a change. The view sits on the touch area, not on the base, so hiding the
    // base does not stop LateUpdate from showing it again.
    if (base->gameObject()->activeSelf() != shown) base->gameObject()->SetActive(shown);
    if (!shown) return;
    base->SetAnchoredPosition(stick->anchoredPosition);
    if (platform::RectTransform* handle = handleNode.Get())
        handle->SetAnchoredPosition(stick->Input() * stick->handleRange);
}

}  // namespace ZOVExtension::GUI
