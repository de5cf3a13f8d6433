/*
 * Subscribes to the area group's enter and exit events at start, then switches between the
 * controller's camera and the rail camera as they fire. Without a group at that moment nothing is
 * subscribed.
 */
#include "world_objects/zone/EnableDollyTriggerVXT.h"

#include "world_objects/camera/VirtualCameraControllerVXT.h"

ZOV_REGISTER_COMPONENT(EnableDollyTriggerVXT, "EnableDollyTriggerVXT")
    .Field("_camera", &EnableDollyTriggerVXT::_camera)
    .Field("area", &EnableDollyTriggerVXT::area);

void EnableDollyTriggerVXT::Start() {
    GroupPlayerTriggerAreaVXT* group = area.Get();
    if (!group) return;
    // Both handlers capture this, so neither subscription may outlive the component; each is
    // handed to Own.
    Own(group->OnPlayerEnterGroup.Subscribe([this](PlayerVXT* p) { OnEnterGroup(p); }));
    Own(group->OnPlayerExitGroup.Subscribe([this](PlayerVXT* p) { OnExitGroup(p); }));
}

void EnableDollyTriggerVXT::OnEnterGroup(PlayerVXT* player) {
    if (VirtualCameraControllerVXT* cameras = VirtualCameraControllerVXT::Ins()) cameras->ActiveCamera(false);
    platform::VirtualCamera* rail = _camera.Get();
    if (!rail) return;
    rail->SetEnabled(true);
    // A null player clears both targets, so the rail keeps none from an earlier enter.
    platform::Transform* target = player ? player->transform() : nullptr;
    rail->follow = target;
    rail->lookAt = target;
}

void EnableDollyTriggerVXT::OnExitGroup(PlayerVXT* player) {
    if (VirtualCameraControllerVXT* cameras = VirtualCameraControllerVXT::Ins()) cameras->ActiveCamera(true);
    // Runs while the rail is still enabled, because the pivot has to take the angle the rail
    // showed.
    if (RotatorVXT* rotator = player ? player->Rotator() : nullptr) rotator->SyncWitchCameraAngle();
    if (platform::VirtualCamera* rail = _camera.Get()) rail->SetEnabled(false);
}
