/*
 * Copies the main camera's orientation to this object each frame, as a full rotation or as the Y
 * angle alone; without a camera the object keeps its rotation.
 */
#include "world_objects/camera/FollowCameraObjectVXT.h"

#include "framework/extensions/TransformExtension.h"
#include "platform/core/Transform.h"

ZOV_REGISTER_COMPONENT(FollowCameraObjectVXT, "FollowCameraObjectVXT")
    .Field("onlyY", &FollowCameraObjectVXT::onlyY);

void FollowCameraObjectVXT::Start() {
    _camera = platform::Camera::main();
}

void FollowCameraObjectVXT::Update() {
    const platform::Camera* cam = _camera.Get();
    if (!cam) return;
    const platform::Transform* camTransform = cam->transform();
    // The rotation is copied, not aimed at the camera's position, so the object's place on screen
    // does not change its angle.
    if (onlyY)
        ZOVExtension::TransformExtension::SetEulerAngleY(transform(), camTransform->eulerAngles().y);
    else
        transform()->SetRotation(camTransform->rotation());
}
