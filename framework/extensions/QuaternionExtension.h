#pragma once
#include "platform/math/Quaternion.h"

namespace ZOVExtension {

class QuaternionExtension {
  public:
    // Normalised linear interpolation, t clamped to [0, 1].
    static platform::Quaternion Lerp(const platform::Quaternion& q, const platform::Quaternion& target,
                                     float t) {
        return platform::Quaternion::Lerp(q, target, t);
    }
};

}  // namespace ZOVExtension
