#include <gtest/gtest.h>

#include <cmath>

#include "framework/extensions/CastExtension.h"
#include "framework/extensions/NavmeshExtension.h"
#include "framework/extensions/TransformExtension.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/physics/BoxCollider.h"
#include "tests/framework/FrameworkFixture.h"

namespace ZOVExtension::testing {
namespace {

using platform::Vector3;

// A 20 x 20 floor (top at y = 0) with a wall across x = 0 from z = -6 to 6, and an island at x 26..34.
class NavmeshExtensionTest : public FrameworkTest {
  protected:
    NavmeshExtensionTest() {
        Box({0, -0.5f, 0}, {20, 1, 20});
        Box({0, 1.5f, 0}, {1, 3, 12});
        Box({30, -0.5f, 0}, {8, 1, 8});
        EXPECT_TRUE(platform::NavMeshWorld::Get().Build());
    }
    platform::BoxCollider* Box(Vector3 pos, Vector3 size, bool trigger = false) {
        auto* go = platform::GameObject::Create("Box");
        go->transform()->SetPosition(pos);
        auto* b = go->AddComponent<platform::BoxCollider>();
        b->size = size;
        b->navigationStatic = true;
        b->isTrigger = trigger;
        return b;
    }
};

TEST_F(NavmeshExtensionTest, SamplingKeepsTheInfinitePointButTheCompanionReportsIt) {
    EXPECT_NEAR(NavmeshExtension::SamplePosition({3, 0.5f, 3}, 1).y, 0.0f, 0.2f);
    EXPECT_TRUE(std::isinf(NavmeshExtension::SamplePosition({3, 50, 3}, 10).x));
    Vector3 out{7, 7, 7};
    EXPECT_FALSE(NavmeshExtension::TrySamplePosition({3, 50, 3}, 10, out));
    EXPECT_EQ(out, Vector3(7, 7, 7));
    EXPECT_TRUE(NavmeshExtension::TrySamplePosition({3, 0.5f, 3}, 1, out));
    EXPECT_NEAR(out.x, 3.0f, 0.2f);
}

TEST_F(NavmeshExtensionTest, PathsAndTheirLengths) {
    const auto straight = NavmeshExtension::GetPath({-5, 0, -8}, {5, 0, -8}, 1);
    ASSERT_EQ(straight.size(), 2u);
    EXPECT_NEAR(NavmeshExtension::TotalNavmeshPathMagnitude({-5, 0, -8}, {5, 0, -8}, 1), 10.0f, 0.3f);
    EXPECT_TRUE(NavmeshExtension::GetPath({-5, 30, -8}, {5, 0, -8}, 1).empty());
    EXPECT_EQ(NavmeshExtension::TotalNavmeshPathMagnitude({-5, 30, -8}, {5, 0, -8}, 1), 0.0f);
    EXPECT_TRUE(NavmeshExtension::HasPath({-5, 0, 0}, {5, 0, 0}));
    EXPECT_FALSE(NavmeshExtension::HasPath({-5, 0, 0}, {30, 0, 0}));  // partial only
    // Around the wall is longer than straight across.
    EXPECT_GT(NavmeshExtension::TotalNavmeshPathMagnitude({-5, 0, 0}, {5, 0, 0}, 1), 12.0f);

    auto* t = platform::GameObject::Create("Walker")->transform();
    t->SetPosition({-5, 0, -8});
    EXPECT_NEAR(TransformExtension::TotalNavmeshPathMagnitude(t, {5, 0, -8}), 10.0f, 0.3f);
    EXPECT_EQ(NavmeshExtension::GetFurthestInNav({}, {0, 0, 0}, 1), Vector3::Zero());
    EXPECT_EQ(NavmeshExtension::GetFurthestInNav({{-5, 0, -7}, {5, 0, 0}}, {-5, 0, 0}, 1), Vector3(5, 0, 0));
}

TEST_F(NavmeshExtensionTest, MovablePointStopsAtEdgesAndNeverGoesToInfinity) {
    // Toward the wall: stops at the mesh edge in front of it.
    const Vector3 p = NavmeshExtension::GetMovablePoint({-5, 0, 0}, Vector3::Right(), 10);
    EXPECT_NEAR(p.x, -1.0f, 0.25f);
    // Open ground: the full distance.
    EXPECT_NEAR(NavmeshExtension::GetMovablePoint({-5, 0, -8}, Vector3::Right(), 6).x, 1.0f, 0.2f);
    // No mesh near the probe: the start position.
    const Vector3 far = NavmeshExtension::GetMovablePoint({-5, 0, -8}, Vector3::Up(), 100);
    EXPECT_EQ(far, Vector3(-5, 0, -8));
    // A zero direction samples at the position itself.
    EXPECT_NEAR(NavmeshExtension::GetMovablePoint({-5, 0.3f, -8}, Vector3::Zero(), 3).x, -5.0f, 0.1f);
    const auto points = NavmeshExtension::GetMovablePoints({-5, 0, -5}, 2, 2, 3);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_NEAR(points[0].z, -2.0f, 0.2f);  // ahead
    EXPECT_NEAR(points[3].z, -8.0f, 0.2f);  // straight behind
    EXPECT_NEAR(points[4].z, -8.0f, 0.2f);
}

TEST_F(NavmeshExtensionTest, CastsFromATransformShareOneResult) {
    Box({0, 1, 8}, {2, 2, 2}, true);  // a trigger in front
    auto* t = platform::GameObject::Create("Caster")->transform();
    t->SetPosition({0, 1, 3});
    t->SetEulerAngles({0, 90, 0});  // forward is +x
    EXPECT_EQ(CastExtension::GetStartPoint(t, {0, 1, 2}), Vector3(2, 2, 3));
    CastResultData& ray = CastExtension::RayCast(t, Vector3::Down(), {0, 0, 0}, 5, ~0);
    EXPECT_TRUE(ray.IsHit);
    EXPECT_NEAR(ray.Hit.distance, 1.0f, 1e-3f);
    t->SetEulerAngles({0, 0, 0});
    // Triggers: never for rays, by choice for sphere casts.
    EXPECT_FALSE(CastExtension::RayCast(t, Vector3::Forward(), {}, 20, ~0).IsHit);
    CastResultData& sphere = CastExtension::SphereCast(t, Vector3::Forward(), {}, 0.2f, 20, ~0, false);
    EXPECT_EQ(&sphere, &ray);
    EXPECT_TRUE(sphere.IsHit);
    EXPECT_FALSE(CastExtension::SphereCast(t, Vector3::Forward(), {}, 0.2f, 20, ~0, true).IsHit);
    EXPECT_FALSE(CastExtension::RayCast(t, Vector3::Down(), {}, 5, 0).IsHit);  // mask 0 hits nothing
}

}  // namespace
}  // namespace ZOVExtension::testing
