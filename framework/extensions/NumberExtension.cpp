/*
 * Converts byte counts to whole mebibytes and finds which way the shorter turn between two angles
 * goes.
 */
#include "framework/extensions/NumberExtension.h"

#include <cmath>
#include <limits>

int NumberExtension::GetMbSize(int64_t byteSize) {
    const float mb = std::ceil(static_cast<float>(byteSize) * (1.0f / 1048576.0f));
    // Beyond the int range the cast would be undefined; such sizes saturate.
    if (mb >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (mb <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(mb);
}

float NumberExtension::CompareAngle(float sourceAngle, float otherAngle) {
    float d = otherAngle - sourceAngle;
    // From 350 to 10, d is -340; adding 360 gives 20, so the answer is 1. One correction is enough
    // for angles within [0, 360].
    if (d < -180.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    if (d > 0.0f) return 1.0f;
    if (d < 0.0f) return -1.0f;
    return 0.0f;
}
