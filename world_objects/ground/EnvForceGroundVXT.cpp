/*
 * Computes a push from the asker's position and the current transforms, keeping no state between
 * calls.
 */
#include "world_objects/ground/EnvForceGroundVXT.h"

ZOV_REGISTER_COMPONENT(EnvForceGroundVXT, "EnvForceGroundVXT")
    .Field("constForce", &EnvForceGroundVXT::constForce)
    .Field("pushFromCenter", &EnvForceGroundVXT::pushFromCenter)
    .Field("directionObject", &EnvForceGroundVXT::directionObject);

using platform::Vector3;

Vector3 EnvForceGroundVXT::Force(const Vector3& position) const {
    Vector3 direction;
    if (pushFromCenter) {
        const Vector3 away = position - transform()->position();
        const float distance = away.Magnitude();
        // Dividing by the length makes the push equally strong at any distance: an offset of (3,
        // 0, 4) with constForce 10 gives (6, 0, 8).
        direction = distance > 1e-5f ? away / distance : Vector3::Zero();
    } else if (const platform::Transform* d = directionObject.Get()) {
        direction = d->forward();
    }
    return direction * constForce;
}
