#pragma once
// Infinite plane: points p with Dot(normal, p) + distance == 0; the normal side is the positive side.

#include <cmath>

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

namespace platform {

struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0.0f;

    constexpr Plane() = default;
    // The normal is normalised.
    Plane(Vector3 normal, float distance) : normal(normal.Normalized()), distance(distance) {}
    // The plane through point facing normal.
    Plane(Vector3 normal, Vector3 point)
        : normal(normal.Normalized()), distance(-Vector3::Dot(this->normal, point)) {}

    // Signed distance, positive on the normal side.
    float GetDistanceToPoint(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    // True on the normal side.
    bool GetSide(Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    Vector3 ClosestPointOnPlane(Vector3 point) const { return point - normal * GetDistanceToPoint(point); }

    // True when the ray hits the plane ahead of its origin; enter is the distance along the ray (negative
    // when the plane lies behind, 0 when the ray runs parallel to it).
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.direction, normal);
        if (std::fabs(along) < 1e-6f) {
            enter = 0.0f;
            return false;
        }
        enter = -GetDistanceToPoint(ray.origin) / along;
        return enter > 0.0f;
    }
};

}  // namespace platform
