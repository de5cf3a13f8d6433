/*
 * Checks the vector helpers with literal inputs and hand-worked results: resampling of paths,
 * projections, range tests, rounding and random offsets. The helpers are static and are tested
 * directly, mostly through tables of cases. Only the random test depends on shared state, which it
 * seeds first. Where float steps add up, the results are compared with a tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "framework/extensions/Vector3Extension.h"
#include "platform/core/Random.h"

namespace ZOVExtension {
namespace {

using platform::Vector3;
using V = std::vector<Vector3>;

void ExpectPoints(const V& actual, const V& expected) {
    // A size mismatch leaves this helper at once, so the loop can't index past the shorter list.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4f) << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-4f) << i;
    }
}

TEST(Vector3ExtensionSplit, ResamplesAtAnEvenStep) {
    struct Case {
        const char* what;
        V input;
        int pointCount;
        V expected;
    };
    // The step is the total length over pointCount - 1. For 8 and 5 it is 2, and the end is added
    // again after the walk reaches it. In the second case it is 5 / 2 = 2.5, longer than the first
    // segment of 1, so the corner is kept and the next 2.5 is measured from there. A single point
    // must not divide by zero with count 1, and 0.05 / 9 is too small a step, so only the two ends
    // come back.
    const Case cases[] = {
        {"straight line, last point twice",
         {{0, 0, 0}, {8, 0, 0}},
         5,
         {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}, {8, 0, 0}}},
        {"short first segment gets its corner",
         {{0, 0, 0}, {1, 0, 0}, {1, 4, 0}},
         3,
         {{0, 0, 0}, {1, 0, 0}, {1, 2.5f, 0}, {1, 4, 0}}},
        {"empty", {}, 4, {}},
        {"single point", {{3, 1, 2}}, 2, {{3, 1, 2}}},
        {"single point, count 1", {{3, 1, 2}}, 1, {{3, 1, 2}}},
        {"step under 0.01", {{0, 0, 0}, {0.05f, 0, 0}}, 10, {{0, 0, 0}, {0.05f, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectPoints(Vector3Extension::Split(c.input, c.pointCount), c.expected);
    }
}

TEST(Vector3ExtensionSplit, DistanceFormRoundsHalfToEven) {
    struct Case {
        float length, distance;
        size_t points;  // pointCount + 1 when the walk ends on the last point
    };
    // total 10, distance 4: 2.5 -> 2 (step 10: start, end, end); total 14: 3.5 -> 4 (step 14/3); distance 0
    // counts as 0.015.
    const Case cases[] = {{10, 4, 3}, {14, 4, 5}, {0.045f, 0, 4}};
    // In the last case 0.045 / 0.015 gives 3 points and a step of 0.0225: start, middle, end and
    // the end again, so 4.
    for (const Case& c : cases) {
        const V line{{0, 0, 0}, {c.length, 0, 0}};
        EXPECT_EQ(Vector3Extension::Split(line, c.distance).size(), c.points)
            << c.length << " / " << c.distance;
    }
}

TEST(Vector3ExtensionGeometry, ProjectionsAndClosestPoints) {
    // The second argument is a direction of any length and the third a point on the line: the dot
    // product 4 over the squared length 4 gives 1, so the result is (1, 0, 0) + (2, 0, 0). A
    // direction as short as 0.01 gives back the point on the line.
    EXPECT_EQ(Vector3Extension::GetProjectionPoint({3, 4, 0}, {2, 0, 0}, {1, 0, 0}), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3Extension::GetProjectionPoint({3, 4, 0}, {0.01f, 0, 0}, {1, 1, 1}), Vector3(1, 1, 1));
    struct Case {
        Vector3 p, a, b, expected;
    };
    const Case cases[] = {
        {{5, 5, 5}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},   // a equal to b
        {{9, 1, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0, 0}},   // beyond b
        {{-3, 2, 0}, {0, 0, 0}, {4, 0, 0}, {0, 0, 0}},  // before a
        {{2, 7, 0}, {0, 0, 0}, {4, 0, 0}, {2, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Vector3Extension::ClosestPointOnLineSegment(c.p, c.a, c.b), c.expected);
    EXPECT_EQ(Vector3Extension::ClosestPointOnLineSegment(2, 7, 0, 0, 0, 0, 4, 0, 0), Vector3(2, 0, 0));
    EXPECT_EQ(Vector3Extension::GetMiddlePoint({0, 2, 4}, {2, 4, 8}), Vector3(1, 3, 6));
    EXPECT_NEAR(Vector3Extension::TotalDistance({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7.0f, 1e-5f);
    EXPECT_EQ(Vector3Extension::TotalDistance({{1, 1, 1}}), 0.0f);
}

TEST(Vector3ExtensionGeometry, RangesRectsAnglesAndCones) {
    // The distance is exactly 5, so the limit itself counts as in range.
    EXPECT_TRUE(Vector3Extension::IsInRange({0, 0, 0}, {3, 4, 0}, 5));
    EXPECT_FALSE(Vector3Extension::IsInRange({0, 0, 0}, {3, 4, 0.01f}, 5));
    // The last argument acts as half the size, since 0.9 from the centre is still inside a value
    // of 1.
    EXPECT_TRUE(Vector3Extension::IsInRect({0.9f, -0.9f, 0}, {0, 0, 0}, {1, 1, 1}));
    EXPECT_FALSE(Vector3Extension::IsInRect({1, 0, 0}, {0, 0, 0}, {1, 1, 1}));  // boundary is outside
    EXPECT_NEAR(Vector3Extension::GetRightZAngle(Vector3{0, 1, 5}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3Extension::GetRightZAngle(platform::Vector2{-1, 0}), 180.0f, 1e-4f);

    // The two edges come first, then one direction for each step of 60 / 2 = 30 degrees from the
    // left edge, so the right edge appears twice. With a count of 0 only the edges remain.
    const V cone = Vector3Extension::GetConeDirections(Vector3::Forward(), 30, 2);
    ASSERT_EQ(cone.size(), 4u);
    const float angles[] = {-30, 30, 0, 30};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), cone[i], Vector3::Up()), angles[i], 1e-3f) << i;
    EXPECT_EQ(Vector3Extension::GetConeDirections(Vector3::Forward(), 30, 0).size(), 2u);
}

TEST(Vector3ExtensionGeometry, RoundsHalfToEvenAndRefusesBadPlaces) {
    struct Case {
        Vector3 v;
        int places;
        Vector3 expected;
    };
    const Case cases[] = {
        {{2.5f, 3.5f, -2.5f}, 0, {2, 4, -2}},
        {{1.25f, 1.375f, 0.125f}, 2, {1.25f, 1.38f, 0.12f}},
        {{123.456f, -0.0004f, 7}, 1, {123.5f, 0, 7}},
    };
    // The ties are exact in binary, so they test the rule itself: 1.375 at two places is 137.5 and
    // goes up to 138, while 0.125 is 12.5 and goes down to 12.
    for (const Case& c : cases) {
        const Vector3 r = Vector3Extension::Round(c.v, c.places);
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(r.z, c.expected.z, 1e-5f);
    }
    // These two values lie just outside the accepted range of 0 to 15 places.
    EXPECT_THROW(Vector3Extension::Round({1, 1, 1}, -1), std::out_of_range);
    EXPECT_THROW(Vector3Extension::Round({1, 1, 1}, 16), std::out_of_range);
}

TEST(Vector3ExtensionGeometry, RandomInRangeStaysInsideEachAxis) {
    platform::Random::Seed(7);
    EXPECT_EQ(Vector3Extension::GetRandomInRange({1, 2, 3}, 0), Vector3(1, 2, 3));
    // The limit holds for each axis by itself, so a point may lie further than 0.5 from the centre
    // along a diagonal.
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = Vector3Extension::GetRandomInRange({1, 2, 3}, 0.5f);
        EXPECT_LE(std::fabs(p.x - 1), 0.5f);
        EXPECT_LE(std::fabs(p.y - 2), 0.5f);
        EXPECT_LE(std::fabs(p.z - 3), 0.5f);
    }
}

}  // namespace
}  // namespace ZOVExtension
