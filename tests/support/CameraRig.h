#pragma once
// The first scene's camera rig built in code: the main camera with its brain, and the virtual-camera
// controller with one following virtual camera at `distance` (also the controller's base distance). Header
// only, on the world objects' layer and below.

#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "world_objects/camera/VirtualCameraControllerVXT.h"

namespace test_support {

inline VirtualCameraControllerVXT* CameraRig(float distance = 9.0f) {
    platform::GameObject* cam = platform::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<platform::Camera>();
    cam->AddComponent<platform::CameraBrain>();
    platform::GameObject* rig = platform::GameObject::Create("Camera Controller");
    rig->SetActive(false);
    auto* controller = rig->AddComponent<VirtualCameraControllerVXT>();
    platform::GameObject* vcam = platform::GameObject::Create("Virtual Camera");
    vcam->transform()->SetParent(rig->transform(), false);
    controller->cameras.emplace_back(vcam->AddComponent<platform::VirtualCamera>());
    vcam->AddComponent<platform::CameraFollow>()->cameraDistance = distance;
    controller->baseDistance = distance;
    rig->SetActive(true);
    return controller;
}

}  // namespace test_support
