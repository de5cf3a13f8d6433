/*
 * Turns a screen element into a ray from the camera and uses it for geometric queries. SetUp
 * caches the main camera; GetRay finds the element's screen position, and GetRayPoint passes that
 * ray's direction with the camera's own position to FindPointD. CheckObstacle casts towards a
 * given point instead and does not use the element.
 */
#include "world_objects/camera/CameraRayVXT.h"

#include <cmath>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Canvas.h"

ZOV_REGISTER_COMPONENT(CameraRayVXT, "CameraRayVXT")
    .Field("point", &CameraRayVXT::point)
    .Field("gizmosDistance", &CameraRayVXT::gizmosDistance);

using platform::Vector3;

void CameraRayVXT::SetUp() {
    _mainCamera = platform::Camera::main();
}

platform::Ray CameraRayVXT::GetRay() const {
    const platform::Camera* cam = _mainCamera.Get();
    const platform::RectTransform* rect = point.Get();
    if (!cam || !rect) return {};
    const Vector3 world = rect->WorldMatrix().MultiplyPoint3x4(Vector3::Zero());
    const platform::Canvas* canvas = rect->canvas();
    // Under a screen-space canvas a UI "world" position already is the screen position.
    const bool worldSpace = canvas && canvas->rootCanvas()->renderMode == platform::RenderMode::WorldSpace;
    const Vector3 screen = worldSpace ? cam->WorldToScreenPoint(world) : world;
    return cam->ScreenPointToRay({screen.x, screen.y});
}

Vector3 CameraRayVXT::GetRayPoint(const Vector3& center, float distance) const {
    const platform::Camera* cam = _mainCamera.Get();
    const Vector3 origin = cam ? cam->transform()->position() : Vector3::Zero();
    return FindPointD(origin, GetRay().direction, center, distance);
}

Vector3 CameraRayVXT::FindPointD(const Vector3& A, Vector3 B, const Vector3& C, float T) {
    // With B at unit length the quadratic's leading coefficient is 1 and t is a distance. A
    // near-zero B becomes zero, and the result is then A.
    B = B.Magnitude() > 1e-5f ? B.Normalized() : Vector3::Zero();
    const Vector3 D = A - C;
    const float b = 2.0f * Vector3::Dot(D, B);
    // For A = (0, 0, -10), B = +Z, C at the origin and T = 5, b is -20 and disc is 400 - 300 =
    // 100, so t = 15 and the result is (0, 0, 5), on the far side.
    const float disc = b * b - 4.0f * (D.SqrMagnitude() - T * T);
    if (disc < 0.0f) return A;
    const float root = std::sqrt(disc);
    float t = (-b + root) / 2.0f;
    if (t < 0.0f) t = (-b - root) / 2.0f;
    return A + B * t;
}

bool CameraRayVXT::CheckObstacle(const Vector3& target, platform::RaycastHit& hit, int obstacleLayer) const {
    const platform::Camera* cam = _mainCamera.Get();
    if (!cam) return false;
    const Vector3 origin = cam->transform()->position();
    const Vector3 toTarget = target - origin;
    return platform::Physics::Raycast(origin, toTarget, hit, toTarget.Magnitude(), obstacleLayer);
}

bool CameraRayVXT::SolveQuadratic(float a, float b, float c, float& x1, float& x2) {
    const float disc = b * b - 4.0f * a * c;
    if (disc < 0.0f) {
        x1 = x2 = 0.0f;
        return false;
    }
    const float root = std::sqrt(disc);
    // Needs a nonzero a, as both roots divide by 2a. With a positive a, x1 is the larger: 1, -3, 2
    // gives x1 = 2 and x2 = 1.
    x1 = (-b + root) / (2.0f * a);
    x2 = (-b - root) / (2.0f * a);
    return true;
}
