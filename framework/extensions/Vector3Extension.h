#pragma once
// Geometry on points, directions and polylines. Arithmetic is single precision unless noted.

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace ZOVExtension {

class Vector3Extension {
  public:
    using Vector3 = platform::Vector3;
    using Vector2 = platform::Vector2;

    // Squared distance <= range² (inclusive).
    static bool IsInRange(const Vector3& position, const Vector3& target, float range);
    // Three draws of the global generator, x then y then z, each over [p - range, p + range].
    static Vector3 GetRandomInRange(const Vector3& pos, float rangeX, float rangeY, float rangeZ);
    static Vector3 GetRandomInRange(const Vector3& pos, float range);
    static Vector3 GetMiddlePoint(const Vector3& pointA, const Vector3& pointB);
    // Each component rounded in double precision to decimalPlaces (0..15, else std::out_of_range), ties to
    // even.
    static Vector3 Round(const Vector3& v, int decimalPlaces);
    // Foot of the perpendicular from point to the line through linePoint along lineVect; linePoint itself for
    // a line vector of squared length 0.0001 or less.
    static Vector3 GetProjectionPoint(const Vector3& point, const Vector3& lineVect,
                                      const Vector3& linePoint);
    static Vector3 ClosestPointOnLineSegment(const Vector3& p, const Vector3& a, const Vector3& b);
    static Vector3 ClosestPointOnLineSegment(float px, float py, float pz, float ax, float ay, float az,
                                             float bx, float by, float bz);
    // The two edge directions (-angle, +angle about the world up axis), then numOfRay directions spread
    // between them.
    static std::vector<Vector3> GetConeDirections(const Vector3& direction, float angle, int numOfRay);
    static float TotalDistance(const std::vector<Vector3>& points);
    // Resamples the polyline at an even step. The input itself comes back when it is empty, has a single
    // point, or the step would be under 0.01.
    static std::vector<Vector3> Split(const std::vector<Vector3>& list, int pointCount);
    // pointCount = total length / max(distance, 0.015), rounded half to even.
    static std::vector<Vector3> Split(const std::vector<Vector3>& list, float distance);
    static float GetRightZAngle(const Vector3& direction);
    static float GetRightZAngle(const Vector2& direction);
    // rectSize holds half-extents; points on the boundary are outside.
    static bool IsInRect(const Vector3& point, const Vector3& rectPosition, const Vector3& rectSize);
};

class Vector2Extension {
  public:
    static std::vector<platform::Vector3> IEnumerableVector3(const std::vector<platform::Vector2>& points);
};

}  // namespace ZOVExtension
