/*
 * Builds a capsule cast from the camera's position and the character controller's dimensions, then
 * raises a flag on the scenery it hits. The flag must be raised every frame, because the scenery
 * clears it in its late step.
 */
#include "world_objects/camera/CameraBlockRaycasterVXT.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "world_objects/camera/CameraBlockObjectVXT.h"

ZOV_REGISTER_COMPONENT(CameraBlockRaycasterVXT, "CameraBlockRaycasterVXT")
    .Field("controller", &CameraBlockRaycasterVXT::controller)
    .Field("layer", &CameraBlockRaycasterVXT::layer);

using platform::Vector3;

// How much thinner than the player the sweep is, and how far short of the player it stops.
constexpr float kRadiusInset = 0.05f;
constexpr float kStopShort = 1.5f;

void CameraBlockRaycasterVXT::Update() {
    const platform::CharacterController* c = controller.Get();
    if (!c) return;
    const Vector3 from = transform()->position();
    const Vector3 toPlayer = c->transform()->position() - from;
    const float d = toPlayer.Magnitude();
    const float radius = c->radius - kRadiusInset;
    const float distance = d - kStopShort;
    // At d = 1.2 the distance is -0.3 and nothing is cast; the test on d also keeps the division
    // below away from zero.
    if (d <= 1e-5f || radius <= 0.0f || distance <= 0.0f) return;
    // With radius 0.5 and height 2 the sphere centres lie 0.5 and 1.5 above the camera.
    const Vector3 bottom = from + Vector3(0.0f, c->radius, 0.0f);
    const Vector3 top = from + Vector3(0.0f, c->height - c->radius, 0.0f);
    platform::Physics::CapsuleCastAll(bottom, top, radius, toPlayer / d, hits_, distance, layer);
    for (const platform::RaycastHit& hit : hits_)
        if (CameraBlockObjectVXT* o =
                hit.collider ? hit.collider->gameObject()->GetComponent<CameraBlockObjectVXT>() : nullptr)
            o->IsBlocking = true;
}
