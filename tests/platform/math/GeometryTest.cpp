/*
 * Checks boxes, planes, rays and rectangles on numbers small enough to work out by hand. Edge
 * rules differ by type: a box includes all its faces, while a rectangle leaves out its maximum
 * edges.
 */
#include "platform/math/Geometry.h"

#include <gtest/gtest.h>

#include "tests/support/Matchers.h"

namespace platform {
namespace {

using test_support::Near;

TEST(Bounds, ContainsGrowsIntersectsAndClamps) {
    // The second value is the half-size, so the box spans twice that on each axis.
    Bounds box{{0, 0, 0}, {1, 2, 3}};
    EXPECT_EQ(box.Min(), Vector3(-1, -2, -3));
    EXPECT_EQ(box.Size(), Vector3(2, 4, 6));
    EXPECT_TRUE(box.Contains({1, 2, 3}));  // faces are inside
    EXPECT_FALSE(box.Contains({1.01f, 0, 0}));

    // Only the face that the point lies beyond moves: the maximum x goes from 1 to 5. The box
    // stays grown for the checks that follow.
    box.Encapsulate(Vector3{5, 0, 0});
    EXPECT_EQ(box.Min(), Vector3(-1, -2, -3));
    EXPECT_EQ(box.Max(), Vector3(5, 2, 3));
    box.Encapsulate(Bounds{{0, 10, 0}, {1, 1, 1}});
    EXPECT_EQ(box.Max(), Vector3(5, 11, 3));

    Bounds unit{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    EXPECT_TRUE(unit.Intersects(Bounds{{1, 0, 0}, {0.5f, 0.5f, 0.5f}}));  // touching
    EXPECT_FALSE(unit.Intersects(Bounds{{1.1f, 0, 0}, {0.5f, 0.5f, 0.5f}}));
    // Each axis is clamped on its own, so a point already inside comes back unchanged.
    EXPECT_EQ(unit.ClosestPoint({3, 0.2f, -4}), Vector3(0.5f, 0.2f, -0.5f));
    EXPECT_EQ(unit.ClosestPoint({0.1f, 0.2f, 0.3f}), Vector3(0.1f, 0.2f, 0.3f));
}

TEST(Plane, RaycastSideAndClosestPoint) {
    Plane ground{Vector3::Up() * 3.0f, Vector3{0, 1, 0}};  // y = 1, normal normalised
    EXPECT_FLOAT_EQ(ground.normal.y, 1.0f);
    // The plane holds the points where dot(normal, p) + distance is 0, hence -1 for y = 1.
    EXPECT_FLOAT_EQ(ground.distance, -1.0f);
    EXPECT_TRUE(ground.GetSide({0, 2, 0}));
    EXPECT_FALSE(ground.GetSide({0, 0, 0}));
    EXPECT_EQ(ground.ClosestPointOnPlane({4, 7, -2}), Vector3(4, 1, -2));

    float enter = -1.0f;
    EXPECT_TRUE(ground.Raycast(Ray{{0, 5, 0}, {0, -2, 0}}, enter));
    // Distance is in world units, 5 - 1 = 4, because the ray normalises its direction; with the
    // raw length of 2 it would be 2.
    EXPECT_FLOAT_EQ(enter, 4.0f);
    EXPECT_FALSE(ground.Raycast(Ray{{0, 5, 0}, {0, 1, 0}}, enter));  // plane behind the ray
    // A miss still writes enter: negative for a plane behind, 0 for a parallel one.
    EXPECT_LT(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray{{0, 5, 0}, {1, 0, 0}}, enter));  // parallel
    EXPECT_FLOAT_EQ(enter, 0.0f);
    EXPECT_TRUE(Near(Ray({0, 5, 0}, {0, -2, 0}).GetPoint(4.0f), {0, 1, 0}));
}

TEST(Rect, EdgesAndContainment) {
    // Position, then size: the right edge is 10 + 30 = 40.
    Rect r{10, 20, 30, 40};
    EXPECT_FLOAT_EQ(r.xMax(), 40.0f);
    EXPECT_FLOAT_EQ(r.yMax(), 60.0f);
    EXPECT_EQ(r.center(), Vector2(25, 40));
    EXPECT_TRUE(r.Contains({10, 20}));   // minimum edges inside
    EXPECT_FALSE(r.Contains({40, 30}));  // maximum edges outside
    EXPECT_FALSE(r.Contains({9.9f, 30}));
}

}  // namespace
}  // namespace platform
