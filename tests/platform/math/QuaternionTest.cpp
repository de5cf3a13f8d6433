#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/Matchers.h"

namespace platform {
namespace {

using test_support::Near;
using test_support::SameRotation;

TEST(Quaternion, EulerAnglesReadBackInRangeAndRebuildTheRotation) {
    struct Case {
        Vector3 in;
        Vector3 readBack;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{45, 400, 0}, {45, 40, 0}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, -1e-4f, 0}, {0, 0, 0}},
        {{300, 200, 100}, {300, 200, 100}},
        {{0, 0, 270}, {0, 0, 270}},
        {{89.9f, 30, 20}, {89.9f, 30, 20}},
        // Past the pole x folds back and y, z turn half round.
        {{120, 0, 0}, {60, 180, 180}},
        {{180, 0, 0}, {0, 180, 180}},
        // Gimbal lock: at x = 90 only y - z is defined, at x = -90 only y + z; z reads 0.
        {{90, 0, 0}, {90, 0, 0}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{90, 180, 0}, {90, 180, 0}},
        {{90, 45, 45}, {90, 0, 0}},
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f) << "axis " << i << " of " << c.in.x << "," << c.in.y << "," << c.in.z;
            EXPECT_LT(e[i], 360.0f) << "axis " << i << " of " << c.in.x << "," << c.in.y << "," << c.in.z;
            EXPECT_NEAR(Mathf::DeltaAngle(c.readBack[i], e[i]), 0.0f, 0.01f)
                << "axis " << i << " of " << c.in.x << "," << c.in.y << "," << c.in.z << " read " << e[i];
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q)) << c.in.x << "," << c.in.y << "," << c.in.z;
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Each pair of axes is ordered by a vector that ends up elsewhere when the order is swapped.
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},  // yaw turns clockwise seen from above
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},   // positive pitch looks down
        {{0, 0, 90}, Vector3::Up(), Vector3::Left()},        // positive roll tips up to the left
        {{90, 90, 0}, Vector3::Forward(), Vector3::Down()},  // X before Y (Y first would give Right)
        {{90, 0, 90}, Vector3::Up(), Vector3::Left()},       // Z before X (X first would give Forward)
        {{0, 90, 90}, Vector3::Up(), Vector3::Forward()},    // Z before Y (Y first would give Left)
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected))
            << c.euler.x << "," << c.euler.y << "," << c.euler.z;
    }
}

TEST(Quaternion, LookRotationAlignsForwardAndKeepsUpUpright) {
    const Vector3 directions[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, -2, 0.5f}};
    for (Vector3 d : directions) {
        Quaternion q = Quaternion::LookRotation(d);
        EXPECT_TRUE(Near(q * Vector3::Forward(), d.Normalized()));
        Vector3 up = q * Vector3::Up();
        EXPECT_NEAR(Vector3::Dot(up, d.Normalized()), 0.0f, 1e-5f);
        EXPECT_GT(up.y, 0.0f);
        // Right stays level: no roll.
        EXPECT_NEAR((q * Vector3::Right()).y, 0.0f, 1e-5f);
    }
    Quaternion rolled = Quaternion::LookRotation(Vector3::Forward(), Vector3::Right());
    EXPECT_TRUE(Near(rolled * Vector3::Up(), Vector3::Right()));

    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Up parallel to forward: still a valid rotation facing forward.
    Quaternion straightUp = Quaternion::LookRotation(Vector3::Up());
    EXPECT_TRUE(Near(straightUp * Vector3::Forward(), Vector3::Up()));
    EXPECT_NEAR(Quaternion::Dot(straightUp, straightUp), 1.0f, 1e-5f);
    // ... reached as by pitching: looking up the top of the view tips back, looking down it tips forward.
    EXPECT_TRUE(Near(straightUp * Vector3::Up(), Vector3::Back()));
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::Down()) * Vector3::Up(), Vector3::Forward()));
}

TEST(Quaternion, YawIsTheHeadingAroundY) {
    struct Case {
        Quaternion q;
        float yaw;
    };
    const Case cases[] = {
        {Quaternion::Identity(), 0},
        {Quaternion::LookRotation({1, 0, 1}), 45},
        {Quaternion::LookRotation({0, 0, -1}), 180},
        {Quaternion::LookRotation({-1, 0, 0}), 270},
        {Quaternion::LookRotation({-1, 5, 0}), 270},
        {Quaternion::Euler(30, 200, 10), 200},
        {Quaternion::Euler(0, -30, 0), 330},
        // Looking straight down, the heading is where the top of the view points.
        {Quaternion::LookRotation(Vector3::Down(), Vector3::Right()), 90},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.yaw, c.q.YawDegrees()), 0.0f, 0.01f) << c.yaw;
        EXPECT_FLOAT_EQ(Quaternion::Yaw(c.q), c.q.YawDegrees());
    }
}

TEST(Quaternion, FromToRotationTakesOneDirectionOntoTheOther) {
    const Vector3 pairs[][2] = {
        {{1, 0, 0}, {0, 0, 1}},  {{0, 2, 0}, {1, 1, 0}},  {{1, 2, 3}, {-1, 0.5f, 2}},
        {{0, 0, 1}, {0, 0, -4}}, {{1, 0, 0}, {-1, 0, 0}}, {{0, 1, 0}, {0, 1, 0}},
    };
    for (const auto& p : pairs) {
        Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
        EXPECT_TRUE(Near(q * p[0].Normalized(), p[1].Normalized()));
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(p[0], p[1]), 0.01f);
    }
}

TEST(Quaternion, InterpolationTakesTheShortestArc) {
    const Quaternion a = Quaternion::Euler(0, 10, 0);
    const Quaternion b = Quaternion::Euler(0, 350, 0);
    const Quaternion bFlipped{-b.x, -b.y, -b.z, -b.w};
    using Interpolate = Quaternion (*)(Quaternion, Quaternion, float);
    const Interpolate functions[] = {&Quaternion::Slerp, &Quaternion::Lerp};
    for (Interpolate f : functions) {
        for (Quaternion to : {b, bFlipped}) {
            EXPECT_TRUE(SameRotation(f(a, to, 0.5f), Quaternion::Identity()));
            EXPECT_TRUE(SameRotation(f(a, to, 2.0f), b));  // t is clamped
            EXPECT_TRUE(SameRotation(f(a, to, -1.0f), a));
            EXPECT_NEAR(Quaternion::Dot(f(a, to, 0.3f), f(a, to, 0.3f)), 1.0f, 1e-5f);
        }
    }
    // Slerp turns at an even rate.
    EXPECT_NEAR(Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 160, 0), 0.25f).YawDegrees(),
                40.0f, 0.01f);
}

TEST(Quaternion, InverseAngleAndRotateTowards) {
    Quaternion q = Quaternion::Euler(30, 60, 90);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    Vector3 v{1, 2, 3};
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));

    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0)), 20.0f, 1e-3f);

    Quaternion stepped =
        Quaternion::RotateTowards(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 30.0f);
    EXPECT_TRUE(SameRotation(stepped, Quaternion::Euler(0, 30, 0)));
    EXPECT_EQ(Quaternion::RotateTowards(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 500.0f),
              Quaternion::Euler(0, 90, 0));

    // q and -q are the same rotation.
    EXPECT_EQ(q, (Quaternion{-q.x, -q.y, -q.z, -q.w}));
    EXPECT_NE(q, Quaternion::Euler(30, 60, 91));
    EXPECT_EQ(Quaternion{}, Quaternion::Identity());
    EXPECT_EQ((Quaternion{0, 0, 0, 0}).Normalized(), Quaternion::Identity());
}

TEST(Quaternion, AngleAxisRoundTrip) {
    float angle = 0.0f;
    Vector3 axis;
    Quaternion::AngleAxis(70.0f, {0, 0, 2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::Forward()));
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_FLOAT_EQ(angle, 0.0f);
    EXPECT_TRUE(Near(axis, Vector3::Right()));
    EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::Zero()), Quaternion::Identity());
}

}  // namespace
}  // namespace platform
