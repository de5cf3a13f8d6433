/*
 * Puts the player into the side view, then sets the camera distance; a null player changes
 * neither.
 */
#include "world_objects/zone/Zone2DVXT.h"

#include "world_objects/camera/VirtualCameraControllerVXT.h"

ZOV_REGISTER_COMPONENT(Zone2DVXT, "Zone2DVXT")
    .Field("lookDir", &Zone2DVXT::lookDir)
    .Field("cameraDistance", &Zone2DVXT::cameraDistance);

void Zone2DVXT::Enter(PlayerVXT* player) {
    if (!player) return;
    player->EnterZone2D(transform(), lookDir.Get());
    // Without a controller the player still enters, at an unchanged distance.
    if (VirtualCameraControllerVXT* cameras = VirtualCameraControllerVXT::Ins())
        cameras->SetFollowDistance(cameraDistance);
}
