#pragma once
// Keeps a virtual camera (VirtualCamera.h) out of walls: when solid geometry on `collideAgainst` lies
// between the follow target and the camera, the camera moves in front of it, by `cameraRadius`, and never
// closer to the target than `minimumDistance`. Triggers are ignored; so are colliders that already
// enclose the target (the followed character's own capsule).

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Physics.h"

namespace platform {

class CameraCollider final : public Component {
  public:
    int collideAgainst = Physics::kDefaultRaycastLayers;
    float cameraRadius = 0.2f;     // world units kept between the camera and what it hit
    float minimumDistance = 0.5f;  // world units from the target

    // The camera position to use for a camera wanting to stand at `desired` while following `target`.
    Vector3 Resolve(const Vector3& target, const Vector3& desired) const;
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::CameraCollider);
