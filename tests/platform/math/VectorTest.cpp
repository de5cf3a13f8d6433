/*
 * Checks the two-, three- and four-component vectors with fixed inputs whose results can be worked
 * out by hand. The tests share no state, so they can run in any order. Most compare with the
 * vectors' own approximate equality, which the first test pins down; where rounding builds up,
 * Near takes over with a tolerance of its own. The angle, cross product and slerp cases also fix
 * the handedness and units that callers rely on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "tests/support/Matchers.h"

namespace platform {
namespace {

using test_support::Near;

TEST(Vector, EqualityIsApproximate) {
    // The two offsets bracket the tolerance: 5e-6 must still compare equal and 5e-5 must not.
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0f + 5e-6f));
    EXPECT_NE(Vector3(1.0f, 2.0f, 3.0f), Vector3(1.0f, 2.0f, 3.0f + 5e-5f));
    EXPECT_EQ(Vector2(1.0f, 2.0f), Vector2(1.0f + 5e-6f, 2.0f));
    EXPECT_NE(Vector2(1.0f, 2.0f), Vector2(1.0f, 2.0001f));
    EXPECT_EQ(Vector4(1.0f, 2.0f, 3.0f, 4.0f) * 2.0f, Vector4(2.0f, 4.0f, 6.0f, 8.0f));
}

TEST(Vector, NormalizedOfATinyVectorIsZero) {
    EXPECT_EQ(Vector3(1e-6f, 0.0f, 0.0f).Normalized(), Vector3::Zero());
    EXPECT_EQ(Vector2(0.0f, 1e-6f).Normalized(), Vector2::Zero());
    // A 3-4-5 triangle: the length is 5, so the parts become 3/5 and 4/5.
    Vector3 v{3.0f, 0.0f, 4.0f};
    v.Normalize();
    EXPECT_TRUE(Near(v, {0.6f, 0.0f, 0.8f}, 1e-6f));
    EXPECT_FLOAT_EQ(v.Magnitude(), 1.0f);
}

TEST(Vector, AxesAreLeftHanded) {
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
}

TEST(Vector, AnglesAndProjections) {
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {1, 1, 0}), 45.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {-2, 0, 0}), 180.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Zero(), {1, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle({0, 1}, {0, -1}), 180.0f);
    // The axis need not be unit length: dot 15 over squared length 25 is 0.6, and 0.6 * (0, 5, 0)
    // is (0, 3, 0).
    EXPECT_EQ(Vector3::Project({2, 3, 4}, {0, 5, 0}), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::Project({2, 3, 4}, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::ProjectOnPlane({2, 3, 4}, Vector3::Up()), Vector3(2, 0, 4));
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::Up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect({1, -1}, Vector2::Up()), Vector2(1, 1));
}

TEST(Vector, StepsAndClampsNeverOvershoot) {
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 30.0f), Vector3(10, 0, 0));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 4}, 1.0f), Vector2(0, 1));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 0, 10}, 2.0f), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 0, 1}, 2.0f), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 1.5f), Vector3(15, 0, 0));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {2, 3, 4}), Vector3(2, 6, 12));
}

TEST(Vector, SlerpTurnsDirectionAndLerpsLength) {
    // Halfway between lengths 1 and 3 is 2, and halfway through the quarter turn is 45 degrees.
    Vector3 half = Vector3::Slerp({1, 0, 0}, {0, 0, 3}, 0.5f);
    EXPECT_TRUE(Near(half, Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)) * 2.0f));
    // Opposite directions still turn (about some perpendicular) instead of passing through zero.
    EXPECT_NEAR(Vector3::Slerp({1, 0, 0}, {-1, 0, 0}, 0.5f).Magnitude(), 1.0f, 1e-5f);
    // The turn limit is in radians, unlike the degrees that Angle and SignedAngle return.
    Vector3 turned = Vector3::RotateTowards({1, 0, 0}, {0, 0, 1}, 45.0f * Mathf::Deg2Rad, 0.0f);
    EXPECT_TRUE(Near(turned, {std::sqrt(0.5f), 0, std::sqrt(0.5f)}));
}

TEST(Vector, SmoothDampReachesTheTargetAndSurvivesAPause) {
    Vector3 velocity;
    Vector3 position;
    const Vector3 target{3, 0, -4};
    // 300 frames of 1/60 s make 5 seconds, 25 times the smoothing time. The velocity is carried
    // from one call to the next.
    for (int frame = 0; frame < 300; ++frame)
        position = Vector3::SmoothDamp(position, target, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_TRUE(Near(position, target, 1e-3f));

    velocity = Vector3::Zero();
    // A paused frame has a time step of zero, and dividing by it would leave NaN or infinity in
    // the velocity for later frames.
    EXPECT_EQ(Vector3::SmoothDamp(target, target, velocity, 0.2f, Mathf::Infinity, 0.0f), target);
    EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y) && std::isfinite(velocity.z));
}

TEST(Vector, ConvertsBetweenTwoAndThreeDimensions) {
    Vector3 lifted = Vector2(1.0f, 2.0f);
    EXPECT_EQ(lifted, Vector3(1, 2, 0));
    Vector2 dropped = Vector3(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(dropped, Vector2(1, 2));
    Vector3 v{1, 2, 3};
    v[2] = 7.0f;
    EXPECT_EQ(v.z, 7.0f);
    EXPECT_EQ(Vector4(v, 1.0f).XYZ(), v);
}

}  // namespace
}  // namespace platform
