/*
 * Turns random draws into a weighted yes or no, or a value between a pair's bounds.
 */
#include "framework/extensions/RandomExtension.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"

namespace ZOVExtension {

bool RandomExtension::Bool(float ratio) {
    // std::clamp would let a NaN through, so it is answered first.
    if (std::isnan(ratio)) return false;
    const float p = std::clamp(ratio, 0.0001f, 1.0f);
    return platform::Random::Range(0.0f, 1.0f) < p;
}

float RandomExtension::Random(const Pair<float>& value) {
    return platform::Random::Range(value.First, value.Second);
}

}  // namespace ZOVExtension
