#pragma once
// What a camera shows: where it stands, where it looks and how wide (vertical field of view, degrees).

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform {

struct CameraPose {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;

    // t in [0, 1]: position and field of view linearly, rotation along the shortest arc.
    static CameraPose Lerp(const CameraPose& a, const CameraPose& b, float t);
};

}  // namespace platform
