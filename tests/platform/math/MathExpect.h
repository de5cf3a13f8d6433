#pragma once
// Tolerance checks for maths tests that print the whole value on failure.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace platform::testing {

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance
           << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation (q and -q are the same) within a small angle in degrees.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                               float toleranceDeg = 0.01f) {
    float angle = Quaternion::Angle(actual, expected);
    if (angle <= toleranceDeg) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rotations differ by " << angle << " degrees: (" << actual.x << ", " << actual.y << ", "
           << actual.z << ", " << actual.w << ") vs (" << expected.x << ", " << expected.y << ", "
           << expected.z << ", " << expected.w << ")";
}

}  // namespace platform::testing
