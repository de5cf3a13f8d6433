#pragma once
// Axis-aligned box: centre and extents (half the size). Faces count as inside.

#include "platform/math/Vector3.h"

namespace platform {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    static Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }

    bool Contains(Vector3 point) const {
        Vector3 lo = Min(), hi = Max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    // Grows the box to include the point (or the other box).
    void Encapsulate(Vector3 point) {
        *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
    }
    void Encapsulate(const Bounds& other) {
        *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
    }
    // True when the boxes overlap or touch.
    bool Intersects(const Bounds& other) const {
        Vector3 lo = Min(), hi = Max(), olo = other.Min(), ohi = other.Max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z &&
               hi.z >= olo.z;
    }
    // The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, Min()), Max()); }
};

}  // namespace platform
