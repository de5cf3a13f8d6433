#pragma once
// The game camera: a perspective projection from its object's transform. Screen points are pixels from
// the bottom-left corner (see Screen); the aspect follows the screen size.

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

class Camera final : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    // Half the visible height in world units when the camera is used orthographically. The projection
    // here is always perspective; the size is kept for code that scales orthographic views.
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The first active camera tagged "MainCamera", else the first active camera; null when none.
    static Camera* main();

    float aspect() const;  // screen width / height
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    // x, y in screen pixels; z is the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The same for many points in one frame: the camera's matrices worked out once, for as long as neither
    // the camera nor the screen changes.
    struct ScreenProjection {
        Matrix4x4 view, projection;
        float width = 0.0f, height = 0.0f;
        Vector3 WorldToScreenPoint(Vector3 world) const;
    };
    ScreenProjection screenProjection() const;
    // (0, 0) bottom-left to (1, 1) top-right of the view; z is the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // z of the input is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector2 screen) const;
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::Camera);
