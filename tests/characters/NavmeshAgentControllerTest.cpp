// The navigation-agent wrapper on a 20 x 20 walkable floor (top at y = 0): activation, teleports,
// destinations, random moves and the per-frame answers the behaviours read.

#include <cmath>

#include "characters/NavmeshAgentControllerVXT.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshWorld.h"
#include "platform/physics/BoxCollider.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using platform::Vector3;

// Holds one walker near a corner of the floor. The box is 1 high and centred at y = -0.5, which
// puts its top at 0, and it spans -10 to 10 in x and z.
class NavmeshAgentControllerTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    NavmeshAgentControllerTest() {
        auto* floor = platform::GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.5f, 0});
        auto* box = floor->AddComponent<platform::BoxCollider>();
        box->size = {20, 1, 20};
        box->navigationStatic = true;
        // The mesh is built before the walker is created, so the agent has a floor to be placed
        // on.
        EXPECT_TRUE(platform::NavMeshWorld::Get().Build());

        auto* go = platform::GameObject::Create("Walker");
        go->transform()->SetPosition({-5, 0, -5});
        agent = go->AddComponent<platform::NavMeshAgent>();
        agent->speed = 4.0f;
        agent->stoppingDistance = 0.5f;
        controller = go->AddComponent<NavmeshAgentControllerVXT>();
        controller->walkRadius = 3.0f;
    }
    Vector3 Position() const { return controller->transform()->position(); }
    // Leaves y out, so a small height difference between the mesh and the floor does not affect
    // the distance checks.
    static float Horizontal(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

    platform::NavMeshAgent* agent = nullptr;
    NavmeshAgentControllerVXT* controller = nullptr;
};

// Makes the same calls on a disabled agent and then on an enabled one. While disabled, the
// position is compared exactly, since not even a small snap onto the mesh is allowed.
TEST_F(NavmeshAgentControllerTest, DisabledAgentChangesNothingUntilActivated) {
    EXPECT_FALSE(agent->enabled()) << "disabled at creation";
    controller->SetDestination({5, 0, 5});
    controller->SetPosition({3, 0, 3});
    controller->RandomMove();
    controller->RandomMove({0, 0, 0});
    rt.Run(30);
    EXPECT_EQ(Position(), Vector3(-5, 0, -5));
    EXPECT_FALSE(agent->hasPath());

    controller->Active(true);
    EXPECT_TRUE(controller->IsActivated());
    controller->SetDestination({5, 0, 5});
    rt.Run(10);
    // The agent must really be moving here; otherwise the zero velocity expected after the
    // teleport would prove nothing.
    ASSERT_GT(agent->velocity().Magnitude(), 0.0f);
    controller->SetPosition({3, 0, 3});
    EXPECT_NEAR(Horizontal(Position(), {3, 0, 3}), 0.0f, 0.05f);
    EXPECT_EQ(agent->velocity().Magnitude(), 0.0f);
    EXPECT_FALSE(agent->hasPath()) << "a teleport drops the path";
}

// The way from (-5, -5) to (6, 4) is about 14.2 units, roughly 3.6 seconds at speed 4, so after 20
// frames the agent is still on its way at full speed.
TEST_F(NavmeshAgentControllerTest, WalksToAReachableDestinationAndStopsWithinStoppingDistance) {
    controller->Active(true);
    controller->SetDestination({6, 0, 4});
    rt.Run(20);
    EXPECT_TRUE(controller->IsMoving());
    EXPECT_NEAR(controller->SpeedPercent(), 1.0f, 0.02f) << "full speed while walking";
    ASSERT_TRUE(rt.RunUntil([&] { return !controller->IsMoving(); }, 600));
    // The two checks bracket the stop: with a stopping distance of 0.5 the agent must end within
    // 0.55 of the destination but not within 0.4.
    EXPECT_TRUE(controller->IsReachDestination(agent->stoppingDistance + 0.05f));
    EXPECT_FALSE(controller->IsReachDestination(agent->stoppingDistance - 0.1f))
        << "stops short by that much";
    rt.Step();
    EXPECT_EQ(controller->SpeedPercent(), 0.0f);
    EXPECT_FALSE(controller->IsMoving());

    controller->SetSpeed(8.0f);
    controller->SetDestination({-6, 0, 4});
    rt.Run(5);
    controller->SetSpeed(16.0f);  // the velocity walked at 8 is half the new top speed
    // No frame runs after the speed change, so the agent still has its old velocity and the result
    // is 8 / 16 = 0.5.
    EXPECT_NEAR(controller->SpeedPercent(), 0.5f, 0.01f);
    controller->SetSpeed(0.0f);  // still moving at 8: no division by the zero top speed
    EXPECT_EQ(controller->SpeedPercent(), 0.0f);
    EXPECT_FLOAT_EQ(controller->InteractionRange(), 3.5f);
}

TEST_F(NavmeshAgentControllerTest, ReachIsAStraightDistanceAndCountsHeight) {
    controller->Active(true);
    controller->SetDestination({-5, 0, -5});  // where it stands
    // Deactivated first so that the agent does not pull the transform back when it is lifted by
    // hand.
    controller->Active(false);
    controller->transform()->SetPosition(agent->destination() + Vector3(0, 0.9f, 0));
    // The walker is exactly 0.9 above its destination: inside 1.0 and outside 0.8. A horizontal
    // distance would be 0 and would wrongly count as reached in both checks.
    EXPECT_TRUE(controller->IsReachDestination(1.0f));
    EXPECT_FALSE(controller->IsReachDestination(0.8f));
    EXPECT_FALSE(controller->IsReachTarget());
}

TEST_F(NavmeshAgentControllerTest, RandomMovesPickMeshPointsWithinTheRadius) {
    controller->Active(true);
    const Vector3 centre{4, 0, 4};
    // Picks are random, hence the repeats. Around (4, 4) with radius 3 no coordinate goes past 7,
    // well inside the floor's edge at 10, so a miss at the border cannot blur the result.
    for (int i = 0; i < 40; ++i) {
        controller->RandomMove(centre);
        const Vector3 picked = agent->destination();
        EXPECT_LE(Horizontal(picked, centre), controller->walkRadius + 0.05f);
        platform::NavMeshHit hit;
        EXPECT_TRUE(platform::NavMesh::SamplePosition(picked, hit, 0.1f, platform::NavMesh::kWalkable));
    }
    // Without a centre, around the world origin wherever the agent stands.
    for (int i = 0; i < 20; ++i) {
        // The walker stands about 7.07 from the origin, so a pick within 3 of the walker would be
        // at least 4 away from the origin and fail here.
        controller->RandomMove();
        EXPECT_LE(Horizontal(agent->destination(), {0, 0, 0}), controller->walkRadius + 0.05f);
    }
}

TEST_F(NavmeshAgentControllerTest, FailedSampleKeepsTheDestination) {
    controller->Active(true);
    controller->SetDestination({2, 0, 2});
    const Vector3 kept = agent->destination();
    // The floor ends at 10, so (60, 60) is about 70 units from its nearest corner and a radius of
    // 3 finds nothing. The earlier destination has to survive the failed picks.
    for (int i = 0; i < 10; ++i) controller->RandomMove({60, 0, 60});  // no mesh within the radius
    EXPECT_EQ(agent->destination(), kept);
    EXPECT_TRUE(std::isinf(controller->GetReachablePosition({60, 0, 60}).x)) << "measuring reports the miss";
    // For a caller that asks for a position, a miss comes back as infinity and has to be tested
    // for before use. The next check is the successful case: a point 1 above the floor is brought
    // down to it.
    EXPECT_NEAR(controller->GetReachablePosition({2, 1, 2}).y, 0.0f, 0.2f);
}

TEST_F(NavmeshAgentControllerTest, StopMoveLogsAlwaysButMovesOnlyAnEnabledAgent) {
    controller->debug = true;
    platform::LogCapture log;
    controller->StopMove();
    EXPECT_TRUE(log.Contains("Stop move"));
    EXPECT_FALSE(log.Contains("Set destination"));
    EXPECT_FALSE(agent->hasPath());

    controller->Active(true);
    controller->SetDestination({6, 0, 6});
    rt.Run(30);
    controller->StopMove();
    EXPECT_TRUE(log.Contains("Set destination"));
    // Stopping shows as a destination at the walker's own position, not as a missing path. The
    // five frames that follow give the agent time to settle.
    EXPECT_LT(Horizontal(agent->destination(), Position()), 0.05f);
    rt.Run(5);
    EXPECT_FALSE(controller->IsMoving());
}

}  // namespace
