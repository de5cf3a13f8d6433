/*
 * Converts world points to screen pixels and back, using the object's transform, the lens fields
 * and the current Screen size, and works everything out anew on each call. On the way out a point
 * goes through the view matrix, the projection, the division by w and a scaling to pixels. On the
 * way back a pixel becomes a ray through the inverse of the same two matrices, and a depth picks
 * the point along it.
 */
#include "platform/ui/Camera.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Screen.h"

namespace platform {

Camera* Camera::main() {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    VisitObjectsOfType<Camera>([&](Camera* cam) {
        if (!cam->enabled()) return true;
        if (cam->gameObject()->CompareTag("MainCamera")) {
            // A tagged camera outranks the others, so the search ends here; an untagged one is
            // only remembered, as a tagged one may still follow.
            tagged = cam;
            return false;
        }
        if (!first) first = cam;
        return true;
    });
    return tagged ? tagged : first;
}

float Camera::aspect() const {
    if (Screen::width() <= 0 || Screen::height() <= 0) return 1.0f;  // minimised
    return float(Screen::width()) / float(Screen::height());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Unit scale keeps the object's own scale out of the view matrix, so view z stays a distance
    // in world units.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return screenProjection().WorldToScreenPoint(world);
}

Camera::ScreenProjection Camera::screenProjection() const {
    return {worldToCameraMatrix(), projectionMatrix(), float(Screen::width()), float(Screen::height())};
}

Vector3 Camera::ScreenProjection::WorldToScreenPoint(Vector3 world) const {
    const Vector3 v = view.MultiplyPoint3x4(world);
    const Vector4 clip = projection * Vector4(v.x, v.y, v.z, 1.0f);
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    // Behind the camera the division flips the point; callers check z.
    return {(clip.x / w * 0.5f + 0.5f) * width, (clip.y / w * 0.5f + 0.5f) * height, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 screen = WorldToScreenPoint(world);
    if (Screen::width() <= 0 || Screen::height() <= 0) return {0.0f, 0.0f, screen.z};
    return {screen.x / float(Screen::width()), screen.y / float(Screen::height()), screen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Ray ray = ScreenPointToRay({screen.x, screen.y});
    const Vector3 fwd = transform()->forward();
    const float cosine = Vector3::Dot(ray.direction, fwd);
    const Vector3 camPos = transform()->position();
    // Depth is measured along the forward axis while the ray to an off-centre pixel slants, so
    // depth 10 at cosine 0.8 needs 12.5 units along the ray.
    return camPos + ray.direction * (cosine > 1e-6f ? screen.z / cosine : screen.z);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // A minimised screen has no points: the ray goes through the middle.
    const bool empty = Screen::width() <= 0 || Screen::height() <= 0;
    const float nx = empty ? 0.0f : screen.x / float(Screen::width()) * 2.0f - 1.0f;
    const float ny = empty ? 0.0f : screen.y / float(Screen::height()) * 2.0f - 1.0f;
    const Matrix4x4 inv = (projectionMatrix() * worldToCameraMatrix()).Inverse();
    const Vector3 nearP = inv.MultiplyPoint({nx, ny, -1.0f});
    const Vector3 farP = inv.MultiplyPoint({nx, ny, 1.0f});
    return Ray(nearP, farP - nearP);
}

}  // namespace platform
