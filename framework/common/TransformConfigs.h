#pragma once
// A local pose: position, Euler angles in degrees, scale. The open and closed poses of transform
// togglers, the keyframe poses of the transform animations and the placements of carried items; it sits
// this low because both the characters and the world objects use it.

#include "platform/math/Vector3.h"

namespace platform {
class Transform;
}

struct TransformConfigs {
    platform::Vector3 Position;
    platform::Vector3 Angle;  // local Euler degrees
    platform::Vector3 Scale = platform::Vector3::One();

    // Stores the transform's local position, local Euler angles and local scale.
    void CopyValueFrom(const platform::Transform* transform);
    // Sets them on the transform.
    void PasteValueTo(platform::Transform* transform) const;
};
