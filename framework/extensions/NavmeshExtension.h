#pragma once
// Queries on the navigation mesh: snapping, paths and their lengths, reachability, walkable reach in a
// direction, and nearest / furthest candidates by walking distance.

#include <vector>

#include "framework/extensions/IEnumerableExtension.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace ZOVExtension {

class NavmeshExtension {
  public:
    using Vector3 = platform::Vector3;

    // The sample's reported position on area mask 1, found or not: the infinite point when nothing lies
    // within distance. Only for measuring; anything that moves uses TrySamplePosition.
    static Vector3 SamplePosition(const Vector3& position, float distance);
    // The same sample, reporting whether a point was found; result is left alone when not.
    static bool TrySamplePosition(const Vector3& position, float distance, Vector3& result);
    // Corners from the snapped point to the snapped target (a partial path's corners when only that
    // exists); empty when either sample fails or no path is found.
    static std::vector<Vector3> GetPath(const Vector3& point, const Vector3& target, float sampleDistance);
    static float TotalNavmeshPathMagnitude(const Vector3& target, const Vector3& destination,
                                           float sampleDistance);
    // A complete path between the raw points over all areas.
    static bool HasPath(const Vector3& position, const Vector3& target);
    // The furthest walkable point from position along direction within maxDistance; position itself when
    // no mesh lies near the probe.
    static Vector3 GetMovablePoint(const Vector3& position, const Vector3& direction, float maxDistance);
    // Ahead first, then pairs turning outward (-a before +a); height is not used.
    static std::vector<Vector3> GetMovablePoints(const Vector3& position, float height, int numRay,
                                                 float range);
    static Vector3 GetFurthestInNav(const std::vector<Vector3>& points, const Vector3& target,
                                    float sampleDistance);
    template <class C>
    static C* GetNearestInNav(const std::vector<C*>& components, const Vector3& target,
                              float sampleDistance) {
        return IEnumerableExtension::MinBy(components, [&](const C* c) {
            return TotalNavmeshPathMagnitude(target, c->transform()->position(), sampleDistance);
        });
    }
};

}  // namespace ZOVExtension
