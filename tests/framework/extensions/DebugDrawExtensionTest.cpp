/*
 * Checks the drawing helpers by listening to the debug drawing channel and comparing the shapes
 * that arrive. The listener copies each shape into a list in the order drawn, so the tests can
 * tell the two end spheres from the side lines by position and kind. Tests that draw more than
 * once clear the list in between. The last test reads points back from a line renderer and needs
 * no shapes.
 */
#include <vector>

#include <gtest/gtest.h>

#include "framework/extensions/CastExtension.h"
#include "framework/extensions/GizmosExtension.h"
#include "framework/extensions/LineRendererExtension.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/LineRenderer.h"
#include "tests/framework/FrameworkFixture.h"

namespace ZOVExtension::testing {
namespace {

using platform::Color;
using platform::DebugDraw;
using platform::Vector3;

class DebugDrawExtensionTest : public FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        listener = DebugDraw::AddListener([this](const DebugDraw::Shape& s) { shapes.push_back(s); });
    }
    void TearDown() override {
        // The listener writes into this fixture's list, so it must be gone before the fixture is.
        DebugDraw::RemoveListener(listener);
        FrameworkTest::TearDown();
    }
    std::vector<DebugDraw::Shape> Lines() const {
        std::vector<DebugDraw::Shape> out;
        for (const auto& s : shapes)
            if (s.kind == DebugDraw::Kind::Line) out.push_back(s);
        return out;
    }
    std::vector<DebugDraw::Shape> shapes;
    uint32_t listener = 0;
};

TEST_F(DebugDrawExtensionTest, CapsuleOutlineSpheresAndFourSideLines) {
    struct Case {
        const char* name;
        Vector3 start, end;
        Vector3 u, v;  // across directions (from the left and forward axes) times the radius 0.5
    };
    // Each offset is the cross product of the capsule direction with an axis, times the radius.
    // Straight up with left gives (0, 0, 0.5), and with forward (0.5, 0, 0). Along x the left axis
    // is parallel, so that pair is zero, and with equal ends the direction itself is zero, which
    // must give zeros and not NaN.
    for (const Case& c : {
             Case{"vertical", {0, 0, 0}, {0, 2, 0}, {0, 0, 0.5f}, {0.5f, 0, 0}},
             Case{"along x: one pair collapses on the axis", {0, 0, 0}, {2, 0, 0}, {0, 0, 0}, {0, -0.5f, 0}},
             Case{"a point: all four on it", {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {0, 0, 0}},
         }) {
        shapes.clear();
        const Color red = Color::Red();
        GizmosExtension::DrawCapsule(c.start, c.end, 0.5f, red);
        ASSERT_EQ(shapes.size(), 6u) << c.name;
        EXPECT_EQ(shapes[0].kind, DebugDraw::Kind::Sphere);
        EXPECT_EQ(shapes[0].a, c.start);
        EXPECT_EQ(shapes[1].kind, DebugDraw::Kind::Sphere);
        EXPECT_EQ(shapes[1].a, c.end);
        EXPECT_FLOAT_EQ(shapes[1].radius, 0.5f);
        // The order matters, since line i is compared with offset i: plus and minus the first
        // direction, then plus and minus the second.
        const std::vector<Vector3> offsets{c.u, -c.u, c.v, -c.v};
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 4u) << c.name;
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(lines[i].a, c.start + offsets[i]) << c.name << " line " << i;
            EXPECT_EQ(lines[i].b, c.end + offsets[i]) << c.name << " line " << i;
        }
        for (const auto& s : shapes) EXPECT_EQ(s.color, red) << c.name;
    }
}

TEST_F(DebugDrawExtensionTest, CastDrawingsStartAtTheOffsetAndTurnWithTheTarget) {
    platform::GameObject* go = platform::GameObject::Create("Caster");
    go->transform()->SetPosition({1, 0, 0});
    go->transform()->SetEulerAngles({0, 90, 0});  // forward is now world +x
    go->transform()->SetLocalScale({2, 2, 2});    // the scale plays no part
    const Color green = Color::Green();

    // The second argument is the direction and the third the offset, both in the target's own
    // axes. The start is (1, 0, 0) + (0, 1, 0), and the end lies 3 further along world x; with the
    // scale applied the start would be at height 2.
    CastExtension::DrawRay(go->transform(), {0, 0, 1}, {0, 1, 0}, 3.0f, green);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].kind, DebugDraw::Kind::Line);
    EXPECT_EQ(shapes[0].a, Vector3(1, 1, 0));
    EXPECT_EQ(shapes[0].b, Vector3(4, 1, 0));
    EXPECT_EQ(shapes[0].color, green);

    shapes.clear();
    CastExtension::DrawSphere(go->transform(), 0.25f, {0, -1, 0}, {0, 0, 1}, 2.0f, green);
    ASSERT_EQ(shapes.size(), 6u);
    EXPECT_EQ(shapes[0].a, Vector3(2, 0, 0));   // start: one unit along the target's forward
    EXPECT_EQ(shapes[1].a, Vector3(2, -2, 0));  // end: two units down
    EXPECT_FLOAT_EQ(shapes[0].radius, 0.25f);
}

TEST_F(DebugDrawExtensionTest, LinePositionsComeBackInOrderAsACopy) {
    auto* line = platform::GameObject::Create("Line")->AddComponent<platform::LineRenderer>();
    EXPECT_TRUE(LineRendererExtension::GetPoints(line).empty());
    line->SetPositions({{0, 0, 0}, {1, 2, 3}, {4, 5, 6}});
    std::vector<Vector3> points = LineRendererExtension::GetPoints(line);
    EXPECT_EQ(points, (std::vector<Vector3>{{0, 0, 0}, {1, 2, 3}, {4, 5, 6}}));
    // Writing to the returned list must not reach the points held by the renderer.
    points[0] = {9, 9, 9};
    EXPECT_EQ(line->GetPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(LineRendererExtension::ListPosition(line), LineRendererExtension::GetPoints(line));
}

}  // namespace
}  // namespace ZOVExtension::testing
