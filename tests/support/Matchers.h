#pragma once
// Checks shared by every test: vectors and rotations within a tolerance, printing the whole value on
// failure, and money compared the two ways the game's sums allow. Header only and on the platform's maths
// alone, so a test of any layer may include it.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace test_support {

// Within `tolerance` of the expected point (straight-line distance). Stream a note after it to say which.
inline ::testing::AssertionResult Near(platform::Vector3 actual, platform::Vector3 expected,
                                       float tolerance = 1e-4f) {
    if (platform::Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within " << tolerance
           << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult Near(platform::Vector2 actual, platform::Vector2 expected,
                                       float tolerance = 1e-4f) {
    if (platform::Vector2::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not within "
                                         << tolerance << " of (" << expected.x << ", " << expected.y << ")";
}

// Same rotation (q and -q are the same) within a small angle in degrees.
inline ::testing::AssertionResult SameRotation(platform::Quaternion actual, platform::Quaternion expected,
                                               float toleranceDeg = 0.01f) {
    float angle = platform::Quaternion::Angle(actual, expected);
    if (angle <= toleranceDeg) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "rotations differ by " << angle << " degrees: (" << actual.x << ", " << actual.y << ", "
           << actual.z << ", " << actual.w << ") vs (" << expected.x << ", " << expected.y << ", "
           << expected.z << ", " << expected.w << ")";
}

}  // namespace test_support

// Money has no equality on purpose. Two comparisons of values with ToDouble():
// the same sum to the last bits of a double, for sums of amounts a double holds exactly (prices, halves);
#define EXPECT_MONEY_EQ(a, b) EXPECT_DOUBLE_EQ((a).ToDouble(), (b).ToDouble())
// the same sum to rounding, for sums of fractional incomes added in another order.
#define EXPECT_MONEY_NEAR(a, b) \
    EXPECT_NEAR((a).ToDouble(), (b).ToDouble(), 1e-9 * std::abs((b).ToDouble()) + 1e-6)
