#pragma once
// A screen-ray utility: the ray from the main camera through a screen element, where that ray meets a
// sphere, and whether anything stands between the camera and a point. Nothing in the game calls it yet;
// it serves scene events.

#include "framework/common/Singleton.h"
#include "platform/core/Handle.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"

class CameraRayVXT : public ZOVExtension::Singleton<CameraRayVXT> {
  public:
    platform::Handle<platform::RectTransform> point;  // a screen-space element
    platform::Handle<platform::Camera> _mainCamera;   // taken at set-up
    float gizmosDistance = 0.0f;

    // From the camera through the screen position of point's world position; a ray from the origin along
    // +Z without a camera or a point.
    platform::Ray GetRay() const;
    platform::Vector3 GetRayPoint(const platform::Vector3& center, float distance) const;
    // Where the ray from A along B meets the sphere of radius T around C: the far intersection, or the
    // near one when the far one lies behind A; A itself when the ray misses.
    static platform::Vector3 FindPointD(const platform::Vector3& A, platform::Vector3 B,
                                        const platform::Vector3& C, float T);
    // A ray cast from the camera to target on the given layers, exactly as long as the distance to it.
    bool CheckObstacle(const platform::Vector3& target, platform::RaycastHit& hit, int obstacleLayer) const;
    // a x^2 + b x + c = 0; false (both 0) without real roots.
    static bool SolveQuadratic(float a, float b, float c, float& x1, float& x2);

  protected:
    void SetUp() override;
};
