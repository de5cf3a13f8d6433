#include "framework/common/camera/AutoSizeCamera.h"

namespace ZOVExtension {

void AutoSizeCamera::Awake() {
    platform::Camera* cam = GetComponent<platform::Camera>();
    mainCamera = cam;
    // Placed on an object without a camera it has nothing to scale.
    if (!cam) return;
    defaultOrthoSize = cam->orthographicSize;
    defaultFieldOfView = cam->fieldOfView;
    UpdateSize();
}

void AutoSizeCamera::UpdateSize() {
    platform::Camera* cam = mainCamera.Get();
    if (!cam) return;
    const float ratio = CameraExtension::GetSizeRatioByScreen(matchType, defaultScreen);
    cam->orthographicSize = ratio * defaultOrthoSize;
    cam->fieldOfView = ratio * defaultFieldOfView;
}

}  // namespace ZOVExtension
