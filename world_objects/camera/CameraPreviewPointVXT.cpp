/*
 * Hands its own transform to the camera controller as the target; passing false keeps the current
 * camera instead of switching.
 */
#include "world_objects/camera/CameraPreviewPointVXT.h"

#include "platform/core/Log.h"
#include "world_objects/camera/VirtualCameraControllerVXT.h"

ZOV_REGISTER_COMPONENT(CameraPreviewPointVXT, "CameraPreviewPointVXT");

void CameraPreviewPointVXT::Start() {
    platform::Log::Debug("Preview");
    if (VirtualCameraControllerVXT* controller = VirtualCameraControllerVXT::Ins())
        controller->SetCameraFollow(transform(), false);
}
