/*
 * Builds an overlay canvas with a single labelled button when the component awakes, and opens the
 * settings popup on each click. The canvas is parented to this component's transform, so it
 * belongs to the same hierarchy.
 */
#include "apps/game/PlayScreenStandIn.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "screens/menus/SettingGUIVXT.h"
#include "ui_framework/gui/GUIController.h"

namespace game {

void PlayScreenStandIn::Awake() {
    using platform::UIFactory;
    // Below every screen (they sort from 10 up), above the world.
    platform::GameObject* canvas =
        UIFactory::CreateCanvas("Play Screen Stand-in", platform::RenderMode::ScreenSpaceOverlay, 5);
    canvas->transform()->SetParent(transform(), false);
    auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
    scaler->uiScaleMode = platform::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1280, 720};
    // Matching height alone makes the scale 1080 / 720 = 1.5 on a 1920 x 1080 screen, so the
    // button covers 225 x 72 pixels whatever the width.
    scaler->matchWidthOrHeight = 1.0f;
    platform::Button* button = UIFactory::CreateButton("Settings", canvas, {}, {150, 48});
    if (auto* rect = button->GetComponent<platform::RectTransform>()) {
        // Anchors and pivot share the top left corner, so the offset below leaves a margin of 16
        // units from both edges.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.0f, 1.0f};
        rect->SetAnchoredPosition({16.0f, -16.0f});
    }
    if (auto* image = button->GetComponent<platform::Image>()) image->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    UIFactory::CreateText("Label", button->gameObject(), "Settings", {}, {150, 48})->fontSize = 24;
    // The controller is looked up at the click, not when the button is built.
    button->onClick.AddListener(this, [] { ZOVExtension::GUI::GUIController::Ins()->Open<SettingGUIVXT>(); });
}

}  // namespace game
