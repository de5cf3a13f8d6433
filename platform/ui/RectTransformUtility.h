#pragma once
// Conversions between screen points and UI rectangles.

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

class Camera;
class RectTransform;

class RectTransformUtility {
  public:
    // A world point through the camera to screen pixels (z: distance in front; false when behind).
    static bool WorldToScreenPoint(const Camera* camera, Vector3 world, Vector2& screen);
    // The screen point in the rectangle's local space (its pivot is the origin). Screen-space canvases
    // map pixels directly (the camera is not needed); world canvases cast a ray from `camera` (none: the
    // canvas's camera) onto the rectangle's plane. False when the ray misses the plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen,
                                                   const Camera* camera, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen,
                                             const Camera* camera = nullptr);
};

}  // namespace platform
