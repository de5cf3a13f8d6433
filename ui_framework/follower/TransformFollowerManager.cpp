/*
 * Projects a world point to screen pixels through the held camera, then converts the pixels into a
 * rectangle's local space. GetWorldPos builds on GetAnchorPos, which checks the camera on each
 * call, so callers need no set-up step.
 */
#include "ui_framework/follower/TransformFollowerManager.h"

#include "platform/ui/RectTransformUtility.h"

namespace ZOVExtension::GUI {

ZOV_REGISTER_COMPONENT(TransformFollowerManager, "TransformFollowerManager")
    .Field("worldFollowerParent", &TransformFollowerManager::worldFollowerParent)
    .Field("mainCavas", &TransformFollowerManager::mainCavas);

void TransformFollowerManager::TryGetCamera() {
    // A live camera is kept even if the engine's main camera has since become another one.
    if (_mCamera.Get()) return;
    platform::Log::Debug("Get cam");
    _mCamera = platform::Handle<platform::Camera>(platform::Camera::main());
}

platform::Vector2 TransformFollowerManager::GetAnchorPos(const platform::RectTransform* UIElementParent,
                                                         const platform::Vector3& position) {
    TryGetCamera();
    const auto* camera = _mCamera.Get();
    if (!camera || !UIElementParent) return platform::Vector2{};
    const platform::Vector3 screen = camera->WorldToScreenPoint(position);
    const auto* canvas = mainCavas.Get();
    // An overlay canvas is drawn straight in screen pixels, so the conversion takes no camera; an
    // unassigned canvas is treated the same way.
    const bool overlay = !canvas || canvas->renderMode == platform::RenderMode::ScreenSpaceOverlay;
    platform::Vector2 local;
    platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        UIElementParent, platform::Vector2{screen.x, screen.y}, overlay ? nullptr : camera, local);
    return local;
}

platform::Vector3 TransformFollowerManager::GetWorldPos(const platform::RectTransform* UIElementParent,
                                                        const platform::Vector3& position) {
    const platform::Vector2 local = GetAnchorPos(UIElementParent, position);
    const platform::Vector3 origin =
        UIElementParent ? UIElementParent->transform()->position() : platform::Vector3{};
    // A parent at (100, 50, 0) and a local point (20, -10) give (120, 40, 0); without a parent
    // both terms are zero.
    return {origin.x + local.x, origin.y + local.y, origin.z};
}

}  // namespace ZOVExtension::GUI
