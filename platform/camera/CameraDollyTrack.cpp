/*
 * Finds the closest point of a waypoint rail by projecting the query onto each segment in world
 * space and keeping the nearest result.
 */
#include "platform/camera/CameraDollyTrack.h"

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Matrix4x4.h"

namespace platform {

Vector3 CameraDollyTrack::NearestPoint(const Vector3& worldPoint) const {
    const Transform* t = transform();
    if (waypoints.empty()) return t->position();
    // Waypoints are converted before measuring, so a scaled or rotated track still compares true
    // world distances.
    const Matrix4x4 toWorld = t->localToWorldMatrix();
    Vector3 best = toWorld.MultiplyPoint3x4(waypoints.front());
    float bestDistance = (best - worldPoint).SqrMagnitude();
    Vector3 a = best;
    for (size_t i = 1; i < waypoints.size(); ++i) {
        const Vector3 b = toWorld.MultiplyPoint3x4(waypoints[i]);
        const Vector3 ab = b - a;
        const float length = ab.SqrMagnitude();
        // A segment of no length is its start point, already counted.
        const float u = length > 1e-10f ? Mathf::Clamp01(Vector3::Dot(worldPoint - a, ab) / length) : 0.0f;
        // For a = (0,0,0), b = (10,0,0) and the query (4,3,0), u is 40 / 100 = 0.4 and p is
        // (4,0,0).
        const Vector3 p = a + ab * u;
        // Ties keep the earlier segment.
        if (const float d = (p - worldPoint).SqrMagnitude(); d < bestDistance) {
            bestDistance = d;
            best = p;
        }
        a = b;
    }
    return best;
}

}  // namespace platform
