/*
 * Press and release are recorded in isPressed, and LateUpdate eases the scale towards the target
 * that flag selects. A release halfway through the shrink therefore turns the motion round from
 * the current scale. Clicks take a separate path: the base button's handling first, then the
 * shared callback, then the sound.
 */
#include "ui_framework/widgets/ButtonScale.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UiFields.h"
#include "ui_framework/audio/AudioManager.h"

ZOV_CONTENT_REGISTRAR(ZOVExtension::GUI::ButtonScale) =
    platform::ButtonFields(
        platform::TypeRegistry::Instance().Component<ZOVExtension::GUI::ButtonScale>("ButtonScale"))
        .Field("muteClickSound", &ZOVExtension::GUI::ButtonScale::muteClickSound)
        .Field("zoomInScale", &ZOVExtension::GUI::ButtonScale::zoomInScale)
        .Field("zoomSpeed", &ZOVExtension::GUI::ButtonScale::zoomSpeed);

namespace ZOVExtension::GUI {

void ButtonScale::OnPointerClick(platform::PointerEventData& e) {
    Button::OnPointerClick(e);
    if (!OnClickButtonCallback.Empty()) OnClickButtonCallback.Invoke(gameObject()->name());
    if (!muteClickSound)
        if (Audio::AudioManager* audio = Audio::AudioManager::Ins()) audio->PlayButtonClickSFX();
}

void ButtonScale::OnPointerDown(platform::PointerEventData& /*e*/) {
    if (!interactable) return;
    if (OnPointerDownCallback) OnPointerDownCallback();
    isPressed = true;
}

void ButtonScale::OnPointerUp(platform::PointerEventData& /*e*/) {
    // Unlike the press, this does not depend on interactable: a button switched off while held
    // must still grow back.
    isPressed = false;
}

void ButtonScale::LateUpdate() {
    platform::Transform* scaled = transform();
    if (transition == Transition::ColorTint)
        if (platform::Graphic* graphic = targetGraphic.Get()) scaled = graphic->transform();
    const float target = isPressed ? zoomInScale : 1.0f;
    const platform::Vector3 current = scaled->localScale();
    if (current.x == target && current.y == target && current.z == target) return;
    // A share of 0 freezes the scale and 1 jumps straight to the target. With the defaults a press
    // goes 1, 0.95, 0.925, 0.9125 and so on; the tenth step would leave less than 0.0001 and so
    // lands on the target, which lets the exact comparison above succeed.
    const float t = std::clamp(zoomSpeed, 0.0f, 1.0f);
    const auto step = [&](float c) {
        const float next = c + (target - c) * t;
        // The last hair of the way is closed at once, so a settled button writes nothing more.
        return std::fabs(target - next) < 1e-4f ? target : next;
    };
    scaled->SetLocalScale({step(current.x), step(current.y), step(current.z)});
}

}  // namespace ZOVExtension::GUI
