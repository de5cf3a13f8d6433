/*
 * Casts a ray from the target towards the wanted position and, on a hit, pulls the camera in along
 * that line.
 */
#include "platform/camera/CameraCollider.h"

#include "platform/math/Mathf.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

Vector3 CameraCollider::Resolve(const Vector3& target, const Vector3& desired) const {
    const Vector3 offset = desired - target;
    const float distance = offset.Magnitude();
    // Too short to give a usable direction.
    if (distance <= 1e-4f) return desired;
    const Vector3 direction = offset / distance;
    RaycastHit hit;
    // Reaches one radius further, to catch a wall just behind the wanted position.
    if (!Physics::Raycast(target, direction, hit, distance + cameraRadius, collideAgainst,
                          QueryTriggerInteraction::Ignore))
        return desired;
    // With distance 5 and radius 0.2, a hit at 3 allows 2.8; a hit at 0.4 gives 0.2, which the
    // default minimum raises to 0.5.
    const float allowed = Mathf::Max(minimumDistance, Mathf::Min(distance, hit.distance - cameraRadius));
    return target + direction * allowed;
}

}  // namespace platform
