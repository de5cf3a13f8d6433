/*
 * Each frame passes a chain of gates (not opened yet, managers ready with a world played, enough
 * time counted, no popup showing), and the frame that clears them all sets the flag and opens the
 * popup.
 */
#include "screens/offers/JetpackOfferOpenerVXT.h"

#include "platform/core/Time.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "screens/offers/JetpackGUIVXT.h"
#include "ui_framework/gui/GUIController.h"

ZOV_REGISTER_COMPONENT(JetpackOfferOpenerVXT, "JetpackOfferOpenerVXT")
    .Field("playSeconds", &JetpackOfferOpenerVXT::playSeconds);

using ZOVExtension::GUI::GUIController;

void JetpackOfferOpenerVXT::Update() {
    if (opened_) return;
    const AppManagerVXT* app = AppManagerVXT::Ins();
    const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    if (!app || !app->IsInitialized() || !loader || loader->IsLoading() || !WorldLoaderVXT::PlayedWorld())
        return;
    // The frame that lifts the count to playSeconds still returns, so the popup check first runs a
    // frame later.
    if (played_ < playSeconds) {
        played_ += platform::Time::deltaTime();
        return;
    }
    if (GUIController::Ins()->AnyPopupShown()) return;
    opened_ = true;
    GUIController::Ins()->Open<JetpackGUIVXT>();
}
