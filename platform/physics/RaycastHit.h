#pragma once
// A hit of a physics query. Its out-of-line members are defined in Collider.cpp.

#include "platform/math/Vector3.h"

namespace platform {

class Collider;
class Transform;

// One query hit. The collider pointer is valid for the current frame only.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    Transform* transform() const;
};

}  // namespace platform
