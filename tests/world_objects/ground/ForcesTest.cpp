// Forces and moving platforms under the player (the shared rig with the dispatch): slides, force floors,
// force volumes over physics steps, a platform that carries the player and hands it back (also when it is
// switched off or destroyed under it), and a yoyo platform facing its way.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/Matchers.h"
#include "tests/world_objects/ground/GroundFixture.h"
#include "world_objects/ground/EnvForceGroundVXT.h"
#include "world_objects/ground/EnvForcePathVXT.h"
#include "world_objects/ground/EnvironmentForceVXT.h"
#include "world_objects/ground/MoveObjectVXT.h"
#include "world_objects/ground/MovingZoneVXT.h"
#include "world_objects/trigger/PlayerTriggerAreaVXT.h"

namespace world_objects::testing {
namespace {

using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

using test_support::Near;

// Adds the pieces the force tests share to the ground rig: trigger volumes, bare marker points and
// a shortcut to the player's mover, where pushes end up.
class ForcesTest : public GroundTest {
  protected:
    // A trigger box standing on the floor around (x, 0, z).
    GameObject* Volume(const std::string& name, Vector3 centre, Vector3 size) {
        platform::BoxCollider* box = Box(name, centre, size);
        // Box gives a solid collider; as a trigger it reports the player and lets it pass through.
        box->isTrigger = true;
        return box->gameObject();
    }
    GameObject* Point(const std::string& name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go;
    }
    PlayerVXT::Mover* Mover() const { return player->GetMover(); }
};

TEST(EnvForcePathTest, ThePushFollowsTheSegmentFromTheNearestPoint) {
    // This test has no fixture, so it brings its own runtime, which must exist before the first
    // object is created. No frame is run: the path is plain arithmetic on the fields.
    platform::Runtime rt{std::make_unique<platform::ManualClock>(1.0 / 60.0)};
    auto* slide = GameObject::Create("Slide")->AddComponent<EnvForcePathVXT>();
    slide->force = 4.0f;
    struct Case {
        const char* what;
        std::vector<Vector3> path;
        Vector3 at;
        int nearest;
        Vector3 push;
    };
    // The push runs along the segment that starts at the nearest point, or along the last segment
    // when the nearest point is the last. The ramp from (0, 4, 0) to (0, 0, 3) is 5 long, so its
    // unit direction is (0, -0.8, 0.6), and a force of 4 gives (0, -3.2, 2.4). Coinciding points
    // have no direction and give no push. An empty path still answers index 0, so that index must
    // not be used without checking the path.
    const Case cases[] = {
        {"two points, before the first", {{0, 0, 0}, {0, 0, 10}}, {0, 0, -5}, 0, {0, 0, 4}},
        {"two points, past the second", {{0, 0, 0}, {0, 0, 10}}, {3, 0, 30}, 1, {0, 0, 4}},
        {"down a ramp", {{0, 4, 0}, {0, 0, 3}}, {0, 2, 1}, 0, {0, -3.2f, 2.4f}},
        {"the segment after the nearest point",
         {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}},
         {1, 0, 9},
         1,
         {4, 0, 0}},
        {"the last point: the last segment", {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, {12, 0, 10}, 2, {4, 0, 0}},
        {"a tie keeps the first", {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, {0, 0, 5}, 0, {0, 0, 4}},
        {"two points on one spot", {{1, 1, 1}, {1, 1, 1}}, {0, 0, 0}, 0, {0, 0, 0}},
        {"one point", {{1, 1, 1}}, {5, 0, 0}, 0, {0, 0, 0}},
        {"no point", {}, {5, 0, 0}, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slide->path = c.path;
        EXPECT_EQ(slide->GetClosetIndex(c.at), c.nearest);
        EXPECT_TRUE(Near(slide->GetForce(c.at), c.push))
            << slide->GetForce(c.at).x << " " << slide->GetForce(c.at).y << " " << slide->GetForce(c.at).z;
    }
}

TEST_F(ForcesTest, ASlideHoldsThePlayersSlideCountAndPushWhileItStaysAndGivesThemBack) {
    GameObject* zone = Volume("Slide Zone", {0, 1, 0}, {6, 2, 6});
    auto* area = zone->AddComponent<PlayerTriggerAreaVXT>();
    auto* slide = GameObject::Create("Slide")->AddComponent<EnvForcePathVXT>();
    slide->force = 3.0f;
    slide->path = {{-10, 0, 0}, {10, 0, 0}};
    slide->area = area;
    Frames(1);

    Place({0, 0.05f, 0});
    Frames(2);
    EXPECT_EQ(player->SlideZoneCount, 1);
    EXPECT_TRUE(Near(Mover()->envForce(), {3, 0, 0}, 0.2f)) << "the push replaces the environment force";
    // Taken before the jump: ten frames at 3 units a second should move the player about 0.5, well
    // over the 0.3 asked for below.
    const float x = player->transform()->position().x;
    player->Jump();
    Frames(10);
    EXPECT_GT(player->transform()->position().x, x + 0.3f) << "pushed along the path";
    EXPECT_TRUE(player->IsGrounded()) << "no jumping on a slide";

    // The zone reaches 3 units from the origin, so z = -20 is clearly outside and the slide has to
    // let go.
    Place({0, 0.05f, -20});
    Frames(2);
    EXPECT_EQ(player->SlideZoneCount, 0);

    // A slide that goes with its world while the player is on it gives the count back.
    Place({0, 0.05f, 0});
    Frames(2);
    ASSERT_EQ(player->SlideZoneCount, 1);
    // Both the slide and its zone go while the player is still inside, so the player never walks
    // out. The count has to be given back all the same, or the player would stay unable to jump.
    platform::Destroy(slide->gameObject());
    platform::Destroy(zone);
    Frames(2);
    EXPECT_EQ(player->SlideZoneCount, 0);
}

TEST_F(ForcesTest, AForceFloorPushesWhatStandsOnItExceptAtItsCentre) {
    GameObject* pad = Box("Pad", {0, 0, 0}, {4, 0.5f, 4})->gameObject();  // its top 0.25 above the floor
    auto* ground = pad->AddComponent<EnvForceGroundVXT>();
    ground->constForce = 2.0f;
    GameObject* arrow = Point("Arrow", {0, 0, 0});
    arrow->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // forward +x
    struct Case {
        const char* what;
        bool fromCentre, direction;
        Vector3 at, push;
    };
    // Along the direction object the position does not matter. With pushFromCenter the direction
    // object is ignored, as the third row shows by setting both. For (3, 4, 0) the distance is 5,
    // so the unit direction (0.6, 0.8, 0) times 2 gives (1.2, 1.6, 0). At the centre the offset is
    // zero and there is no way to push.
    const Case cases[] = {
        {"along the direction object", false, true, {1, 5, 1}, {2, 0, 0}},
        {"without a direction object", false, false, {1, 5, 1}, {0, 0, 0}},
        {"away from the centre", true, true, {0, 0, -3}, {0, 0, -2}},
        {"up and out of the centre", true, false, {3, 4, 0}, {1.2f, 1.6f, 0}},
        {"at the centre itself", true, true, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ground->pushFromCenter = c.fromCentre;
        ground->directionObject = c.direction ? arrow->transform() : nullptr;
        EXPECT_TRUE(Near(ground->Force(c.at), c.push));
    }

    // The player's mover takes the floor's push while it stands there, and only then.
    ground->pushFromCenter = false;
    ground->directionObject = arrow->transform();
    // 0.05 above the pad's top, which lies at 0.25.
    Place({0, 0.3f, 0});
    Frames(30);
    // Counts the push for 29 of the 30 frames: 2 * 29 / 60 is about 0.97, still on the pad, whose
    // edge is at x = 2.
    EXPECT_NEAR(player->transform()->position().x, 2.0f * 29.0f / 60.0f, 0.1f);
    EXPECT_NEAR(Mover()->Velocity().x, 2.0f, 1e-4f);
    Place({10, 0.05f, 0});
    Frames(2);
    EXPECT_EQ(Mover()->StandingForceGround(), nullptr);
    // The floor's push stops with the contact. It is not fed into the environment force, which
    // would take time to decay.
    EXPECT_NEAR(Mover()->Velocity().x, 0.0f, 1e-4f);
}

TEST_F(ForcesTest, AForceVolumePushesOnEveryPhysicsStepAndCanLiftGravity) {
    GameObject* updraft = Volume("Updraft", {0, 3, 0}, {4, 6, 4});
    GameObject* up = Point("Up", {0, 0, 0});
    up->transform()->SetRotation(Quaternion::Euler(-90, 0, 0));  // forward +y
    auto* force = updraft->AddComponent<EnvironmentForceVXT>();
    force->direction = up->transform();
    force->constForce = 30.0f;
    Frames(1);

    // 60 frames a second, one physics step of 0.02 s in most of them: the push builds toward the point
    // where the mover's decay takes away as much as the steps add.
    Place({0, 0.05f, 0});
    int steps = 0;
    for (int i = 0; i < 60; ++i) {
        // A frame of 1/60 s is shorter than a physics step of 0.02 s, so some frames have no step.
        // Watching fixedTime counts the real ones: about 50 in a second, with one allowed for
        // rounding.
        const float fixedBefore = platform::Time::fixedTime();
        rt.Step();
        if (platform::Time::fixedTime() > fixedBefore) ++steps;
    }
    EXPECT_GE(steps, 49);
    // Gain and loss balance where 3 * v = 30, at v = 10. After one second the build-up has reached
    // about 10 * (1 - e^-3) = 9.5, inside the tolerance of 1.
    EXPECT_NEAR(Mover()->envForce().y, 30.0f / 3.0f, 1.0f)
        << "the steps' 30 a second against a decay of 3 a second";

    // Lifting gravity: the fall speed is zeroed on each step, so a weaker push still carries it up.
    force->constForce = 12.0f;
    force->removePlayerGravity = true;
    Place({0, 0.05f, 0});
    // Clears the push left over from the part before, which would otherwise carry the player up by
    // itself and hide what the weaker force does.
    Mover()->SetEnvForce(Vector3::Zero());
    Frames(60);
    EXPECT_GT(player->transform()->position().y, 1.0f);
    force->removePlayerGravity = false;
    Place({0, 0.05f, 0});
    Mover()->SetEnvForce(Vector3::Zero());
    Frames(60);
    EXPECT_LT(player->transform()->position().y, 0.2f) << "without it the same push cannot lift the player";

    // Without a direction nothing is pushed.
    force->direction = nullptr;
    Place({0, 0.05f, 0});
    Mover()->SetEnvForce(Vector3::Zero());
    Frames(10);
    // An exact comparison is possible because the force was just set to zero and nothing may add
    // to it.
    EXPECT_EQ(Mover()->envForce(), Vector3::Zero());
}

// Gives each platform test a moving platform with a zone on top that takes the player along. The
// player rides by becoming a child of the platform, so whatever ends the platform must first hand
// the player back.
class PlatformTest : public ForcesTest {
  protected:
    // A 4 x 4 platform whose top is 1 above the floor, moving from (0, 0.75, 0) to (0, 0.75, 8) and back over
    // `seconds` a pass, with a riding zone above it.
    void MakePlatform(float seconds) {
        platform = Box("Platform", {0, 0.75f, 0}, {4, 0.5f, 4})->gameObject();
        GameObject* zone = Volume("Riding Zone", {0, 2, 0}, {3.6f, 2, 3.6f});
        // The zone has to travel with the platform; left in place, it would lose the player as
        // soon as the platform moved off.
        zone->transform()->SetParent(platform->transform());
        riding = zone->AddComponent<MovingZoneVXT>();
        riding->moveTransform = platform->transform();
        mover = platform->AddComponent<MoveObjectVXT>();
        mover->timeMove = seconds;
        // The end points are objects of their own, not children of the platform: as children they
        // would move along with it and never be reached.
        mover->points = {Point("A", {0, 0.75f, 0})->transform(), Point("B", {0, 0.75f, 8})->transform()};
    }
    GameObject* platform = nullptr;
    MovingZoneVXT* riding = nullptr;
    MoveObjectVXT* mover = nullptr;
};

TEST_F(PlatformTest, APlatformCarriesThePlayerAndHandsItBackWhenLeftSwitchedOffOrDestroyed) {
    MakePlatform(4.0f);
    Place({0, 1.05f, 0});
    Frames(30);
    ASSERT_EQ(player->transform()->parent(), platform->transform()) << "riding";
    EXPECT_NEAR(player->transform()->position().z, platform->transform()->position().z, 0.05f);
    const float z = player->transform()->position().z;
    // Eight units in 4 s is 2 units a second, so these 60 frames carry the player about 2 units.
    // It stays short of B, where the platform would turn back.
    Frames(60);
    EXPECT_GT(player->transform()->position().z, z + 1.5f) << "carried along";
    EXPECT_NEAR(player->transform()->position().y, 1.0f, 0.05f);

    // Stepping off.
    Place({10, 0.05f, 0});
    Frames(3);
    EXPECT_EQ(player->transform()->parent(), gameplay->transform());
    platform::Destroy(platform);
    Frames(1);

    struct Case {
        const char* what;
        void (*end)(GameObject* platform);
    };
    const Case cases[] = {
        {"switched off", [](GameObject* p) { p->SetActive(false); }},
        {"destroyed", [](GameObject* p) { platform::Destroy(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakePlatform(4.0f);
        // The raw pointer is no use after a destroy, but the handle then reads as null. That lets
        // the end of the loop remove the platform that was only switched off.
        const platform::Handle<GameObject> made(platform);
        Frames(1);
        // Placed relative to the platform, which has already begun to move. 0.3 above its centre
        // is 0.05 above its top.
        Place(platform->transform()->position() + Vector3(0, 0.3f, 0));
        Frames(10);
        ASSERT_EQ(player->transform()->parent(), platform->transform());
        c.end(platform);
        Frames(2);
        // As a child of the platform, the player would have been destroyed or switched off along
        // with it. This is checked first because the lines below need a living player.
        ASSERT_EQ(GameObject::Find("Player"), player->gameObject()) << "the player lives on";
        EXPECT_EQ(player->transform()->parent(), gameplay->transform());
        EXPECT_TRUE(player->gameObject()->activeInHierarchy());
        EXPECT_TRUE(player->enabled());
        Frames(30);
        EXPECT_TRUE(player->IsGrounded()) << "and falls to the floor below";
        if (GameObject* left = made.Get()) platform::Destroy(left);
        Frames(1);
    }
}

TEST_F(PlatformTest, AYoyoPlatformFacesTheNextPointOutAndThePreviousOneBack) {
    MakePlatform(2.0f);
    // With 2 s a pass, B is reached at about 1 s, C at 2 s, B again at 3 s and A at 4 s. The
    // checks fall at about 0.2, 1.4, 2.6, 3.8 and 5 s, each well inside a leg.
    mover->points.push_back(Point("C", {8, 0.75f, 8})->transform());  // A (0,0) -> B (0,8) -> C (8,8)
    mover->lookAtTarget = true;
    mover->rotationSpeed = 1000.0f;  // turns in a frame
    auto yaw = [&] { return platform->transform()->rotation().YawDegrees(); };
    Frames(10);
    EXPECT_NEAR(yaw(), 0.0f, 1.0f) << "out: toward B";
    RunSeconds(1.2);  // past B
    EXPECT_NEAR(yaw(), 90.0f, 1.0f) << "out: toward C";
    RunSeconds(1.2);  // C reached, coming back
    EXPECT_NEAR(yaw(), 270.0f, 1.0f) << "back: toward B";
    RunSeconds(1.2);  // past B again
    EXPECT_NEAR(yaw(), 180.0f, 1.0f) << "back: toward A";
    RunSeconds(1.2);  // A reached: out again
    EXPECT_NEAR(yaw(), 0.0f, 1.0f);
    // Only the horizontal offset sets the yaw. From (1, 0, 1) to (1, 5, 1) it is zero and has no
    // direction; toward (-3, 7, 0) the height drops out, which leaves -x, a yaw of 270.
    EXPECT_EQ(MoveObjectVXT::GetLookRotation({1, 0, 1}, {1, 5, 1}), Quaternion::Identity())
        << "straight above: no turn";
    EXPECT_EQ(MoveObjectVXT::GetLookRotation({0, 0, 0}, {-3, 7, 0}), Quaternion::Euler(0, 270, 0))
        << "height is ignored";
}

TEST_F(PlatformTest, AMoveWithoutTwoPointsOrTimeStaysWhereItIsAndSaysSoOnce) {
    platform::LogCapture log;
    struct Case {
        const char* what;
        int points;
        float time;
    };
    const Case cases[] = {{"one point", 1, 2.0f}, {"no time", 2, 0.0f}, {"negative time", 2, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakePlatform(c.time);
        mover->points.resize(static_cast<size_t>(c.points));
        const Vector3 start = platform->transform()->position();
        // Cleared after the platform is built and before any frame runs, so the count below
        // belongs to this case alone.
        log.Clear();
        RunSeconds(1.0);
        // The move has already been tried by itself in the second before. Asking again must
        // neither move the platform nor add a second warning.
        mover->Move();
        RunSeconds(1.0);
        EXPECT_EQ(platform->transform()->position(), start);
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1u);
        platform::Destroy(platform);
        Frames(1);
    }
}

}  // namespace
}  // namespace world_objects::testing
