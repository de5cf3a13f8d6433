/*
 * Polls the player and the camera each frame: Update passes the flying state to ToggleFly, which
 * sets the two button groups to opposite states. Without a player the walking group shows.
 */
#include "screens/play/ActionGroupUIVXT.h"

#include "characters/player/PlayerVXT.h"
#include "screens/play/PlayGUIVXT.h"
#include "world_objects/camera/VirtualCameraControllerVXT.h"

ZOV_REGISTER_COMPONENT(ActionGroupUIVXT, "ActionGroupUIVXT")
    .Field("flyGroup", &ActionGroupUIVXT::flyGroup)
    .Field("normalGroup", &ActionGroupUIVXT::normalGroup)
    .Field("cameraTutorial", &ActionGroupUIVXT::cameraTutorial);

void ActionGroupUIVXT::Start() {
    ToggleFly(false);
}

void ActionGroupUIVXT::Update() {
    const PlayerVXT* player = PlayGUIVXT::Player();
    ToggleFly(player && player->IsFlying());
    const VirtualCameraControllerVXT* camera = VirtualCameraControllerVXT::Ins();
    // The hint is only ever switched off here; leaving the zone or enabling the camera again does
    // not bring it back.
    if ((player && player->isInZone2D) || (camera && camera->isDisabled()))
        if (EntityActivatorVXT* hint = cameraTutorial.Get()) hint->Activate(false);
}

void ActionGroupUIVXT::ToggleFly(bool isFly) {
    if (platform::GameObject* g = flyGroup.Get()) g->SetActive(isFly);
    if (platform::GameObject* g = normalGroup.Get()) g->SetActive(!isFly);
}
