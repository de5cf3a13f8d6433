#pragma once
#include <limits>

#include "platform/math/Vector3.h"

namespace platform {

// A point on the navigation mesh. When nothing was found, `hit` is false and `position` is the infinite
// point: callers that move things must test `hit` first.
struct NavMeshHit {
    static constexpr float kInf = std::numeric_limits<float>::infinity();
    Vector3 position{kInf, kInf, kInf};
    Vector3 normal;
    float distance = kInf;
    int mask = 0;
    bool hit = false;
};

}  // namespace platform
