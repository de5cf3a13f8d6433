/*
 * Wires the screen's two buttons and the touch panel's drag event to small handlers, and gives the
 * HUD widgets one shared lookup of the player. The handlers pass the work on to the GUI
 * controller, gameplay manager and analytics, keeping just two flags here: whether the screen is
 * showing and whether a drag has happened.
 */
#include "screens/play/PlayGUIVXT.h"

#include "characters/player/PlayerVXT.h"
#include "platform/ui/CanvasGroup.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "screens/menus/SettingGUIVXT.h"
#include "screens/widgets/UITouchPanelVXT.h"
#include "ui_framework/gui/GUIController.h"

ZOV_REGISTER_COMPONENT(PlayGUIVXT, "PlayGUIVXT")
    .Field("pauseButton", &PlayGUIVXT::pauseButton)
    .Field("refreshButton", &PlayGUIVXT::refreshButton)
    .Field("cameraTutorial", &PlayGUIVXT::cameraTutorial);

PlayerVXT* PlayGUIVXT::Player() {
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    platform::Component* c = gameplay ? gameplay->PlayerComponent() : nullptr;
    // The type check guards the static_cast: a player component of another type gives null, so
    // callers need to test only for null.
    return c && c->Is<PlayerVXT>() ? static_cast<PlayerVXT*>(c) : nullptr;
}

void PlayGUIVXT::Start() {
    isUseRotateCameraTemp = false;
    isShowing = true;
    if (platform::Button* b = pauseButton.Get()) b->onClick.AddListener(this, [this] { ClickPause(); });
    if (platform::Button* b = refreshButton.Get()) b->onClick.AddListener(this, [this] { ClickRefresh(); });
    Own(UITouchPanelVXT::OnChangeInput.Subscribe([this](platform::Vector2 delta) { OnChangeInput(delta); }));
}

void PlayGUIVXT::ClickPause() {
    ZOVExtension::GUI::GUIController::Ins()->Open<SettingGUIVXT>();
}

void PlayGUIVXT::ClickRefresh() {
    if (GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins()) gameplay->RefreshPosition();
    if (auto* analytics = API::LogEvent::AnalyticsLogger::Ins()) analytics->LogEvent(kRefreshEvent);
}

void PlayGUIVXT::OnChangeInput(platform::Vector2 /*delta*/) {
    // Drag events keep arriving after the first, and the flag makes the later ones return at once.
    if (isUseRotateCameraTemp) return;
    isUseRotateCameraTemp = true;
    if (platform::GameObject* hint = cameraTutorial.Get()) hint->SetActive(false);
}

// Only the opacity changes; the object stays active, so its components keep updating while it is
// invisible.
void PlayGUIVXT::ToggleAlpha() {
    const bool wasShowing = isShowing;
    isShowing = !isShowing;
    if (auto* group = GetComponent<platform::CanvasGroup>()) group->SetAlpha(wasShowing ? 0.0f : 1.0f);
}
