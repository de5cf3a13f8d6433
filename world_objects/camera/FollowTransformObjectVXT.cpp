/*
 * Moves this object onto its target's position, leaving rotation alone, and holds still while the
 * handle yields no target.
 */
#include "world_objects/camera/FollowTransformObjectVXT.h"

ZOV_REGISTER_COMPONENT(FollowTransformObjectVXT, "FollowTransformObjectVXT")
    .Field("followTransform", &FollowTransformObjectVXT::followTransform);

void FollowTransformObjectVXT::Update() {
    if (const platform::Transform* target = followTransform.Get())
        transform()->SetPosition(target->position());
}
