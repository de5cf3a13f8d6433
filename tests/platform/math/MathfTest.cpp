/*
 * Pins the scalar math helpers to fixed conventions by feeding them tables of inputs and comparing
 * the results. Comparison is exact where a rounding rule is at stake and tolerant where angles
 * pass through float arithmetic. SmoothDamp is the one helper here that carries state between
 * calls: the caller owns the velocity and passes the same variable in each frame, so its tests
 * look at the velocity as well as the returned value.
 */
#include "platform/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(Mathf, RoundSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float in;
        float rounded;
    };
    // Ties go to the even integer, so 0.5 gives 0 and 2.5 gives 2, while 1.5 and 3.5 go up. The
    // last three rows are not ties and round to the nearest integer.
    const Case cases[] = {{0.5f, 0.0f},   {1.5f, 2.0f},   {2.5f, 2.0f}, {3.5f, 4.0f}, {-0.5f, 0.0f},
                          {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.4f, 2.0f}, {2.6f, 3.0f}, {-2.6f, -3.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.rounded) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.rounded)) << c.in;
    }
    // A negative input tells floor from a plain int cast, which would turn -0.5 into 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(Mathf, RepeatStaysInsideTheHalfOpenRange) {
    struct Case {
        float t, length, expected;
    };
    const Case cases[] = {
        {370.0f, 360.0f, 10.0f},
        {-10.0f, 360.0f, 350.0f},
        {360.0f, 360.0f, 0.0f},
        {-360.0f, 360.0f, 0.0f},
        {7.5f, 2.5f, 0.0f},
        // 360 - 1e-6 rounds to 360 in float; it must read as 0, never as length.
        {-1e-6f, 360.0f, 0.0f},
        // A non-positive length has no range to wrap into.
        {5.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        float r = Mathf::Repeat(c.t, c.length);
        EXPECT_FLOAT_EQ(r, c.expected) << c.t << " mod " << c.length;
    }
    // With length 2 the value climbs over 0..2 and falls over 2..4: 3 gives 4 - 3 = 1, 5 wraps to
    // 1, and -1 wraps to 3, which folds to 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0f, 2.0f), 1.0f);
}

TEST(Mathf, DeltaAngleIsTheShortestSignedTurn) {
    struct Case {
        float current, target, expected;
    };
    // An exact half turn reads +180 whichever way it is asked for, and whole turns drop out: 1080
    // to 90 is 90.
    const Case cases[] = {
        {0.0f, 180.0f, 180.0f}, {0.0f, -180.0f, 180.0f}, {180.0f, 0.0f, 180.0f},
        {10.0f, 370.0f, 0.0f},  {350.0f, 10.0f, 20.0f},  {10.0f, 350.0f, -20.0f},
        {0.0f, 540.0f, 180.0f}, {1080.0f, 90.0f, 90.0f}, {-720.0f, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f)
            << c.current << " -> " << c.target;
    }
    // The result is not wrapped: 350 plus half of the 20 degree turn is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // The step of 30 exceeds the 20 degrees left, so the target comes back as it was given, 10
    // rather than 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(Mathf, ScalarHelpersFollowEngineConventions) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
    // Equal ends leave no range to divide by, and the result is 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_GT(Mathf::Epsilon, 0.0f);
}

TEST(Mathf, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
    float value = 0.0f;
    float velocity = 0.0f;
    for (int frame = 0; frame < 200; ++frame) {
        // 200 frames are about 3.3 seconds, some eleven smooth times, enough to settle.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // maxSpeed caps the step.
    velocity = 0.0f;
    // A speed limit of 1 over half a second allows a move of 0.5.
    float capped = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 1.0f, 0.5f);
    EXPECT_LE(capped, 0.5f + 1e-4f);
}

TEST(Mathf, SmoothDampOnAPausedFrameKeepsStateFinite) {
    // At time scale 0 the delta is 0; reaching the target then used to give velocity 0 / 0.
    float velocity = 0.0f;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_TRUE(std::isfinite(velocity));
    velocity = 2.0f;
    // A pause away from the target must keep the velocity too, so that motion resumes where it
    // left off.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(velocity, 2.0f);
}

}  // namespace
}  // namespace platform
