/*
 * Maps points between the screen and a rectangle's local space. The containment test relies on the
 * local-point conversion, which either applies the inverse world matrix directly or first meets
 * the rectangle's plane with a camera ray.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {

bool RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world, Vector2& screen) {
    if (!camera) return false;
    const Vector3 s = camera->WorldToScreenPoint(world);
    screen = {s.x, s.y};
    // A point level with the camera, z = 0, also gives false. The output is written even then, so
    // check the result before using it.
    return s.z > 0.0f;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                              const Camera* camera, Vector2& local) {
    if (!rect) return false;
    const Canvas* canvas = rect->canvas();
    const Matrix4x4 world = rect->WorldMatrix();
    const Matrix4x4 inv = world.Inverse();
    // The root canvas decides the mode, so a nested canvas follows it. A rectangle with no canvas
    // is treated as lying in screen pixels.
    if (!canvas || canvas->rootCanvas()->renderMode != RenderMode::WorldSpace) {
        const Vector3 p = inv.MultiplyPoint3x4({screen.x, screen.y, 0.0f});
        local = {p.x, p.y};
        return true;
    }
    if (!camera) camera = canvas->EventCamera();
    if (!camera) return false;
    const Ray ray = camera->ScreenPointToRay(screen);
    const Vector3 origin = world.MultiplyPoint3x4(Vector3::Zero());
    const Vector3 normal = world.MultiplyVector(Vector3::Forward()).Normalized();
    const float denom = Vector3::Dot(normal, ray.direction);
    // A ray almost parallel to the plane would make the division below blow up.
    if (std::fabs(denom) < 1e-6f) return false;
    // Distance along the ray: a plane 5 units off along its normal, met at denom 0.5, gives t =
    // 10. A negative t lies behind the ray's start.
    const float t = Vector3::Dot(origin - ray.origin, normal) / denom;
    if (t < 0.0f) return false;
    const Vector3 p = inv.MultiplyPoint3x4(ray.GetPoint(t));
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    const Rect r = rect->rect();
    // All four edges count as inside.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace platform
