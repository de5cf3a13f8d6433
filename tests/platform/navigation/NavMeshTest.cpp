/*
 * Builds a navigation mesh from a small physics scene or from raw triangles, then checks queries,
 * paths and agents against it. The mesh lives in one shared NavMeshWorld, so the fixture rebuilds
 * it for each test before any query runs. Queries go straight to that mesh, while agents plan a
 * path on SetDestination and walk it as the runtime steps frames. The last tests cover builds that
 * fail, including the status and the log line they leave.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshWorld.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace platform::testing {
namespace {

// A 20 x 20 floor (top at y = 0) split by a wall along x = 0 from z = -6 to 6, and an island floor at
// x 26..34.
class NavMeshFixture : public PhysicsTest {
  protected:
    // The boxes must exist and be flagged before Build, which gathers the geometry. The floor is
    // centred at y = -0.5 with height 1, which puts its top at 0.
    NavMeshFixture() {
        Static(Box("Floor", {0, -0.5f, 0}, {20, 1, 20}));
        Static(Box("Wall", {0, 1.5f, 0}, {1, 3, 12}));
        Static(Box("Island", {30, -0.5f, 0}, {8, 1, 8}));
        Box("NotStatic", {-5, 0.5f, -5}, {2, 1, 2});  // plain colliders are not walkable geometry
        EXPECT_TRUE(NavMeshWorld::Get().Build());
    }
    static void Static(BoxCollider* b) { b->navigationStatic = true; }
    // Adds up the straight pieces between neighbouring corners. Starting at 1 gives 0 for an empty
    // or one-corner path without an index below zero.
    static float Length(const std::vector<Vector3>& corners) {
        float total = 0;
        for (size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
        return total;
    }
};

TEST_F(NavMeshFixture, SamplingReportsFoundOnlyWithinTheDistance) {
    struct Case {
        Vector3 point;
        float maxDistance;
        int mask;
        bool found;
    };
    // Mask 0 matches no area, so it fails even right above the floor. The point at height 5 is out
    // of reach at distance 1 and within reach at 6.
    const Case cases[] = {
        {{3, 0.5f, 3}, 1.0f, NavMesh::kWalkable, true},
        {{3, 0.5f, 3}, 1.0f, NavMesh::kAllAreas, true},
        {{3, 0.5f, 3}, 1.0f, 0, false},
        {{3, 5.0f, 3}, 1.0f, NavMesh::kWalkable, false},
        {{3, 5.0f, 3}, 6.0f, NavMesh::kWalkable, true},
        {{13, 0.0f, 3}, 2.0f, NavMesh::kWalkable, false},  // 3.5 beyond the eroded edge
        {{13, 0.0f, 3}, 5.0f, NavMesh::kWalkable, true},
        {{-5, 0.0f, -5}, 0.5f, NavMesh::kWalkable, true},  // the non-static box leaves no hole
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        const bool found = NavMesh::SamplePosition(c.point, hit, c.maxDistance, c.mask);
        EXPECT_EQ(found, c.found) << c.point.x << "," << c.point.y << "," << c.point.z << " d "
                                  << c.maxDistance;
        EXPECT_EQ(hit.hit, found);
        if (found) {
            EXPECT_LE(hit.distance, c.maxDistance);
            EXPECT_NEAR(hit.position.y, 0.0f, 0.2f);
        } else {
            // A miss is marked by an infinite position, so a caller that ignores the result cannot
            // mistake it for a real point.
            EXPECT_TRUE(std::isinf(hit.position.x));
        }
    }
}

TEST_F(NavMeshFixture, CompletePathGoesAroundTheWall) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // A straight path has just two corners, its start and its end; a detour needs at least one
    // more.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, -5.0f, 0.2f);
    EXPECT_NEAR(path.corners.back().x, 5.0f, 0.2f);
    // Around the end of the wall at |z| = 6 (plus the agent radius), not through it.
    EXPECT_GT(Length(path.corners), 2 * std::sqrt(25.0f + 36.0f) - 0.1f);
    // The wall reaches 0.5 in x and 6 in z, and erosion adds 0.5 to each. The limits 0.9 and 6.4
    // sit just inside 1.0 and 6.5 to allow for the mesh's coarseness.
    for (const Vector3& c : path.corners)
        EXPECT_FALSE(std::fabs(c.x) < 0.9f && std::fabs(c.z) < 6.4f) << c.x << "," << c.z;
    NavMeshHit hit;
    // True means the ray was blocked. It stops at x = -1, the wall face at -0.5 less the 0.5 of
    // erosion; at z = -8 the line passes clear of the wall's end.
    EXPECT_TRUE(NavMesh::Raycast({-5, 0, 0}, {5, 0, 0}, hit, NavMesh::kAllAreas));
    EXPECT_NEAR(hit.position.x, -1.0f, 0.2f);
    EXPECT_FALSE(NavMesh::Raycast({-5, 0, -8}, {5, 0, -8}, hit, NavMesh::kAllAreas));
}

TEST_F(NavMeshFixture, UnreachableIslandGivesAPartialPathAndOffMeshAnInvalidOne) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, -8}, {30, 0, 0}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    // The path ends at the reachable spot nearest the island: the floor edge at 10 less 0.5.
    EXPECT_NEAR(path.corners.back().x, 9.5f, 0.3f);
    // The same path object is reused on purpose: a failed call must clear the corners left by the
    // partial path.
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, -8}, {60, 0, 0}, NavMesh::kAllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, -8}, {5, 0, -8}, 0, path));
}

TEST_F(NavMeshFixture, AgentReachesItsDestinationAtItsSpeed) {
    GameObject* go = GameObject::Create("Walker");
    go->transform()->SetPosition({-5, 0, -8});
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->speed = 4.0f;
    ASSERT_TRUE(agent->SetDestination({5, 0, -8}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    // The distance is known at once, before a frame has run, because the path is planned inside
    // SetDestination.
    EXPECT_NEAR(agent->remainingDistance(), 10.0f, 0.3f);
    rt.Run(30);
    EXPECT_NEAR(agent->velocity().Magnitude(), 4.0f, 1e-3f);
    EXPECT_GT(go->transform()->forward().x, 0.5f);  // faces where it walks
    // Losing the path is the sign of arrival; the 600 frames only keep a stuck agent from looping
    // forever.
    rt.RunUntil([&] { return !agent->hasPath(); }, 600);
    EXPECT_NEAR(go->transform()->position().x, 5.0f, 0.3f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // Velocity is checked after one more frame, since the arriving frame may still have moved the
    // agent.
    rt.Step();
    EXPECT_EQ(agent->velocity().Magnitude(), 0.0f);
}

TEST_F(NavMeshFixture, AgentStopsShortWarpsAndKeepsSettingsWhenDisabled) {
    GameObject* go = GameObject::Create("Walker");
    go->transform()->SetPosition({-5, 0, -8});
    auto* agent = go->AddComponent<NavMeshAgent>();
    agent->stoppingDistance = 2.0f;
    ASSERT_TRUE(agent->SetDestination({5, 0, -8}));
    rt.Run(400);
    // It halts 2 short of x = 5, at about 3, and keeps its path because the destination itself was
    // not reached.
    EXPECT_NEAR(go->transform()->position().x, 3.0f, 0.3f);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->velocity().Magnitude(), 0.0f);

    agent->stoppingDistance = 0.0f;
    agent->isStopped = false;
    agent->SetDestination({5, 0, 8});
    rt.Run(10);
    agent->isStopped = true;
    const Vector3 held = go->transform()->position();
    rt.Run(10);
    EXPECT_EQ(go->transform()->position(), held);
    EXPECT_EQ(agent->velocity().Magnitude(), 0.0f);
    agent->isStopped = false;
    rt.Run(5);
    // The agent has to be moving here, or the zero velocity after Warp would prove nothing.
    ASSERT_GT(agent->velocity().Magnitude(), 0.0f);
    EXPECT_TRUE(agent->Warp({-7, 0.3f, 7}));
    EXPECT_EQ(agent->velocity().Magnitude(), 0.0f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_NEAR(go->transform()->position().x, -7.0f, 0.1f);

    agent->speed = 6.0f;
    agent->SetDestination({5, 0, -8});
    // Disabling drops the path but must leave the configured speed alone.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->hasPath());
    agent->SetEnabled(true);
    EXPECT_EQ(agent->speed, 6.0f);
}

TEST_F(NavMeshFixture, UnchangedDestinationIsNotPlannedAgain) {
    GameObject* go = GameObject::Create("Walker");
    go->transform()->SetPosition({-5, 0, -8});
    auto* agent = go->AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->SetDestination({5, 0, -8}));
    NavMeshWorld::Get().Clear();  // any new plan would now fail
    EXPECT_TRUE(agent->SetDestination({5, 0, -8}));
    EXPECT_TRUE(agent->hasPath());
    // A different destination does need a plan. With the mesh gone it fails, and the old path is
    // dropped as well.
    EXPECT_FALSE(agent->SetDestination({5, 0, -7}));
    EXPECT_FALSE(agent->hasPath());
}

// Uses the plain physics fixture, so no floor is built and the unflagged box is the only geometry.
TEST_F(PhysicsTest, NothingWalkableBuildsNoMesh) {
    Box("Loose", {0, 0, 0}, {4, 1, 4});
    EXPECT_FALSE(NavMeshWorld::Get().Build());
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0.5f, 0}, hit, 5, NavMesh::kAllAreas));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0.5f, 0}, {1, 0.5f, 0}, NavMesh::kAllAreas, path));
}

TEST_F(PhysicsTest, EachFailedBuildLogsItsReasonOnceNamingTheWorld) {
    // A floor, a wall with nothing to stand on, and a floor far wider than one tile holds at this cell size.
    const std::vector<Vector3> floor = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    // Rises 10 over a depth of 1, a slope of about 84 degrees.
    const std::vector<Vector3> wall = {{0, 0, 0}, {10, 0, 0}, {10, 10, 1}, {0, 10, 1}};
    const std::vector<Vector3> huge = {{0, 0, 0}, {5000, 0, 0}, {5000, 0, 5000}, {0, 0, 5000}};
    // Two triangles over four corners, wound so that the cross product of their edges points up on
    // the floor.
    const std::vector<int> quad = {0, 2, 1, 0, 3, 2};
    struct Case {
        const char* name;
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        NavMeshBuildStatus status;
        LogLevel level;
    };
    // Index 9 is bad because the floor has only vertices 0 to 3.
    const Case cases[] = {
        {"nothing", {}, {}, NavMeshBuildStatus::NoGeometry, LogLevel::Info},
        {"bad index", floor, {0, 2, 9}, NavMeshBuildStatus::BadTriangles, LogLevel::Error},
        {"too large", huge, quad, NavMeshBuildStatus::TooLarge, LogLevel::Error},
        {"a wall only", wall, quad, NavMeshBuildStatus::NoWalkableArea, LogLevel::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps earlier lines out of the count.
        LogCapture log;
        EXPECT_FALSE(NavMeshWorld::Get().BuildFromTriangles(c.vertices, c.triangles, {}, "world_test"));
        EXPECT_EQ(NavMeshWorld::Get().LastBuildStatus(), c.status);
        EXPECT_FALSE(NavMeshWorld::Get().HasMesh());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, c.level);
        EXPECT_EQ(log.Lines()[0].text, std::string("Navigation mesh of 'world_test' not built: ") +
                                           DescribeNavMeshBuild(c.status));
    }
    LogCapture log;
    EXPECT_TRUE(NavMeshWorld::Get().BuildFromTriangles(floor, quad, {}, "world_test"));
    EXPECT_EQ(NavMeshWorld::Get().LastBuildStatus(), NavMeshBuildStatus::Built);
    EXPECT_TRUE(log.Lines().empty()) << "a build that works says nothing";
}

}  // namespace
}  // namespace platform::testing
