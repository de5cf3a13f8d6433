/*
 * Puts a character mover through falls, wall contact, jumps, pushes, ladders, ledges and moving
 * ground in a small world of boxes. The fixture builds the boxes and one body that carries both
 * the mover and a driver component; stepping the runtime lets the driver feed input, move the body
 * and then run the checks. Event handlers add to a journal and a list of landing speeds, which the
 * tests read beside the mover's public state. The config object is shared with the mover, so a
 * test can change a value between steps and see it used.
 */
#include "characters/controller/SimpleCharacterControllerVXT.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "tests/characters/CharactersFixture.h"
#include "tests/support/PlayerRig.h"

namespace characters::testing {
namespace {

using platform::BoxCollider;
using platform::CharacterController;
using platform::GameObject;
using platform::Quaternion;
using platform::Time;
using platform::Vector3;
using SCharacter::SCharacterControllerConfigVXT;
using SCharacter::SimpleCharacterControllerVXT;

constexpr int kWorldLayer = 0;
// Ladders have a layer of their own, so the ground cast and the ledge probes, which are masked to
// the world layer, do not take a ladder volume for a floor or a ledge.
constexpr int kLadderLayer = test_support::PlayerRig::kLadderLayer;

// The player's frame step, as far as the mover is concerned: movement, then the checks; nothing while a
// ledge climb runs.
class MoverDriver : public platform::Component {
  public:
    platform::Handle<SimpleCharacterControllerVXT> mover;
    // Most negative vertical speed seen so far. It starts at zero and is only ever lowered, so a
    // rise leaves it unchanged.
    float lowestFall = 0.0f;
    // Stick input fed every frame, as the player does (a landing clears the horizontal velocity).
    bool feedInput = false;
    // Read only while feedInput is set; with it off, a test sets the move velocity itself and the
    // driver leaves it alone.
    Vector3 input;

  protected:
    void Update() override {
        if (auto* m = mover.Get(); m && !m->IsClimbing) {
            if (feedInput) {
                m->moveMagnitude = input.Magnitude() > 0.0f ? 1.0f : 0.0f;
                // Set ahead of UpdateMovement so that this frame's move already uses this frame's
                // input.
                m->UpdateMoveVelocity(input);
            }
            m->UpdateMovement();
            // Sampled between the move and the checks: a landing puts the vertical speed back to
            // -1, and reading it after Check could miss the fastest frame of the fall.
            lowestFall = std::min(lowestFall, m->charVelocity.y);
            m->Check();
        }
    }
};

// A conveyor: what stands on it is carried along x, and lifted a little.
class Conveyor : public platform::Component, public SCharacter::IEnvForceGround {
  public:
    // The lift of 0.5 is smaller than the 1 by which a grounded body is pressed down, so the sum
    // still points downwards and the body stays in contact with the belt.
    Vector3 Force(const Vector3&) const override { return Vector3(3, 0.5f, 0); }
};

// Builds a new object on each call. Tests write to their config freely, and nothing they change
// reaches the next test, which gets its own fixture and so its own config.
std::shared_ptr<SCharacterControllerConfigVXT> MakeConfig() {
    auto c = std::make_shared<SCharacterControllerConfigVXT>();
    c->CanClimb = true;
    c->OnlyClimbWhileFalling = true;
    c->CanClimbLadder = true;
    c->Gravity = 30.0f;
    // A lower bound on a negative number: vertical speed may fall to -25 and no further.
    c->MinFallVelocity = -25.0f;
    c->EdgeFallFactor = 6.0f;
    c->NoSlipDistance = 0.3f;
    c->EnvReduceSpeed = 3.0f;
    c->ClimbLadderUpSpeed = 4.0f;
    // The Layer fields hold bit masks, not layer indices. For layer 0 the mask is 1 << 0 = 1; the
    // bare index would be the mask 0, which selects no layer.
    c->ClimbConfig.Layer = 1 << kWorldLayer;
    c->ClimbConfig.RaycastDistance = 1.2f;
    c->ClimbConfig.RaycastRadius = 0.15f;
    c->ClimbConfig.HandDistance = 0.25f;
    c->ClimbConfig.BeginOffset = Vector3(0.0f, 1.6f, 0.35f);
    c->ClimbConfig.TargetOffset = 0.4f;
    c->ClimbConfig.TimeDo = 0.45f;
    c->LadderCast.Layer = 1 << kLadderLayer;
    c->LadderCast.Distance = 0.3f;
    c->LadderCast.StartOffset = Vector3(0.0f, 0.3f, 0.0f);
    c->LadderCast.Direction = Vector3::Forward();
    c->GroundCast.Layer = 1 << kWorldLayer;
    c->GroundCast.Distance = 0.12f;
    c->GroundCast.Direction = Vector3::Down();
    return c;
}

// A floor whose top is y = 0, a wall whose face is x = 3, a step at x < 0 whose top is 0.5 (far along -z),
// and a platform 3 high whose face is z = 10 with a ladder volume in front of it.
class ControllerTest : public CharactersTest {
  protected:
    // Each box is given by centre and size, so its faces lie half a size away: the floor's top is
    // -0.5 + 0.5 = 0, the wall's face 3.5 - 0.5 = 3. The ladder reaches 1.8 + 1.8 = 3.6, which is
    // 0.6 above the platform's top, so a climber is still on it when its feet pass the edge.
    void SetUp() override {
        CharactersTest::SetUp();
        Box("Floor", Vector3(0, -0.5f, 0), Vector3(60, 1, 60));
        Box("Wall", Vector3(3.5f, 1.5f, 0), Vector3(1, 3, 8));
        Box("Step", Vector3(-2, 0.25f, -20), Vector3(4, 0.5f, 4));
        Box("Platform", Vector3(0, 1.5f, 10.5f), Vector3(4, 3, 1));
        Box("Ladder", Vector3(0, 1.8f, 9.9f), Vector3(1, 3.6f, 0.2f), kLadderLayer);

        capsule = test_support::PlayerRig::Body();
        GameObject* body = capsule->gameObject();
        mover = body->AddComponent<SimpleCharacterControllerVXT>();
        mover->configs = config;
        mover->CanClimb = true;
        driver = body->AddComponent<MoverDriver>();
        driver->mover = mover;
        // Activated after the config and the driver's handle are set, so the first frame finds
        // both in place.
        body->SetActive(true);
        Own(mover->OnEnterGround.Subscribe(
            [this](const platform::RaycastHit&, float v) { landings.push_back(v); }));
        Own(mover->OnStartClimb.Subscribe([this] { journal.push_back("start climb"); }));
        Own(mover->OnFinishClimb.Subscribe([this] { journal.push_back("finish climb"); }));
    }
    static BoxCollider* Box(const char* name, Vector3 centre, Vector3 size, int layer = kWorldLayer) {
        return test_support::Box(name, centre, size, layer);
    }
    // Goes through the mover rather than the transform: SetPosition also ends a running climb or
    // push, which several tests rely on.
    void Place(Vector3 p) { mover->SetPosition(p, Quaternion::Identity()); }
    void Own(platform::EventToken t) { tokens.push_back(std::move(t)); }
    Vector3 Position() const { return mover->transform()->position(); }

    // Initialised with the fixture object, before SetUp runs, so SetUp can hand it to the mover.
    std::shared_ptr<SCharacterControllerConfigVXT> config = MakeConfig();
    CharacterController* capsule = nullptr;
    SimpleCharacterControllerVXT* mover = nullptr;
    MoverDriver* driver = nullptr;
    std::vector<float> landings;
    std::vector<platform::EventToken> tokens;
};

// From 20 up, gravity 30 needs 25 / 30 = 0.83 s and about 10.4 units to reach -25, so the limit is
// met well above the floor and the landing speed equals it exactly.
TEST_F(ControllerTest, FallsToTheFloorNoFasterThanTheFallSpeedFloor) {
    Place(Vector3(0, 20, 0));
    RunFor(0.1);
    EXPECT_FALSE(mover->isGrounded);
    RunFor(3.0);
    EXPECT_FLOAT_EQ(driver->lowestFall, config->MinFallVelocity);
    EXPECT_NEAR(Position().y, 0.0f, 0.02f);
    EXPECT_TRUE(mover->isGrounded);
    EXPECT_TRUE(platform::HasFlag(capsule->collisionFlags(), platform::CollisionFlags::Below));
    ASSERT_EQ(landings.size(), 1u);
    EXPECT_FLOAT_EQ(landings[0], config->MinFallVelocity) << "landed at the floor speed";
    EXPECT_FLOAT_EQ(mover->charVelocity.y, -1.0f) << "pressed to the ground, no fall speed building up";
    // Tells the floor from the other boxes by its centre height; no other box in the fixture is
    // centred at -0.5.
    EXPECT_EQ(mover->StandingGroundCollider()->gameObject()->transform()->position().y, -0.5f);
}

TEST_F(ControllerTest, SlidesAlongAWallWithoutEnteringIt) {
    Place(Vector3(1.5f, 0, -2));
    // Lets the body land first. A landing clears the horizontal velocity, and here it is set only
    // once, so setting it before the landing would lose it.
    RunFor(0.2);
    mover->moveMagnitude = 1.0f;
    mover->UpdateMoveVelocity(Vector3(4, 0, 4));
    bool touchedSide = false;
    for (int i = 0; i < 64; ++i) {
        rt.Step();
        touchedSide |= platform::HasFlag(capsule->collisionFlags(), platform::CollisionFlags::Sides);
        // The capsule's side, not its centre, meets the wall, so the centre may come no nearer
        // than one radius; the extra 0.001 is for rounding.
        EXPECT_LE(Position().x, 3.0f - capsule->radius + 0.001f);
    }
    EXPECT_TRUE(touchedSide);
    EXPECT_GT(Position().z, 1.5f) << "kept its speed along the wall";
    EXPECT_TRUE(mover->isMoving);
}

TEST_F(ControllerTest, JumpHeightFollowsGravityAndForce) {
    for (float force : {8.0f, 11.0f}) {
        Place(Vector3(0, 0.05f, -5));
        RunFor(0.25);
        ASSERT_TRUE(mover->isGrounded);
        // Drops the landing of the short fall after Place, so the count below is that of the jump
        // alone.
        landings.clear();
        const float ground = Position().y;
        mover->Jump(force);
        EXPECT_TRUE(mover->IsJumping);
        float top = ground;
        for (int i = 0; i < 128; ++i) {
            rt.Step();
            top = std::max(top, Position().y);
        }
        const float expected = force * force / (2.0f * config->Gravity);
        // Frame stepping loses up to one frame of rise.
        EXPECT_NEAR(top - ground, expected, force / 64.0f) << force;
        EXPECT_FALSE(mover->IsJumping) << "a grounded test ends the jump";
        EXPECT_EQ(landings.size(), 1u);
    }
}

// A downward speed is discarded, so -20 with a force of 8 gives 8; an upward one is kept, so 3
// gives 11. The speed read right after Jump is already one frame of gravity lower, hence the
// gravityStep in the expected value.
TEST_F(ControllerTest, JumpCancelsAFallAndAddsToARise) {
    Place(Vector3(0, 10, -5));
    rt.Step();
    const float gravityStep = config->Gravity * static_cast<float>(frame);
    struct Case {
        float before, force, after;
    };
    for (const Case& c : {Case{-20, 8, 8}, Case{3, 8, 11}}) {
        mover->SetFallVelocity(c.before);
        mover->Jump(c.force);
        EXPECT_NEAR(mover->charVelocity.y, c.after - gravityStep, 1e-4f) << c.before;
    }
}

TEST_F(ControllerTest, EnvironmentForceMovesTheBodyAndDiesOut) {
    Place(Vector3(0, 0.05f, -5));
    RunFor(0.25);
    mover->AddEnvForce(Vector3(8, 0, 0));
    rt.Step();
    // Each frame takes away rate × frame time of the force: after one frame 8 × (1 - 3 / 64) =
    // 7.625 is left.
    EXPECT_NEAR(mover->envForce().x, 8.0f * (1.0f - config->EnvReduceSpeed / 64.0f), 1e-4f);
    RunFor(4.0);
    // The shrinking pushes add up to about 8 / 3 = 2.67 units, so 2 is passed with some room.
    EXPECT_GT(Position().x, 2.0f);
    EXPECT_LT(mover->envForce().Magnitude(), 0.01f);
    const float x = Position().x;
    RunFor(0.5);
    EXPECT_NEAR(Position().x, x, 0.01f) << "the push has died out";

    config->EnvReduceSpeed = 64.0f;  // rate x frame time = 1
    mover->SetEnvForce(Vector3(0, 0, 5));
    rt.Step();
    EXPECT_EQ(mover->envForce().Magnitude(), 0.0f);
}

TEST_F(ControllerTest, ClimbsTheLadderAndStepsOffAtTheTop) {
    mover->CanClimb = false;  // the platform's edge would otherwise be taken as a ledge on the way up
    Place(Vector3(0, 0.05f, 8.5f));
    RunFor(0.2);
    driver->feedInput = true;
    driver->input = Vector3(0, 0, 2);
    bool climbed = false;
    // Bounded to four seconds, so a body that never gets over the edge fails the checks below
    // instead of looping for ever.
    for (int i = 0; i < 64 * 4 && Position().z < 10.3f; ++i) {
        rt.Step();
        climbed |= mover->IsClimbingLadder;
        if (mover->IsClimbingLadder) {
            EXPECT_FALSE(mover->isGrounded);
        }
    }
    EXPECT_TRUE(climbed);
    driver->input = Vector3::Zero();
    RunFor(0.5);
    EXPECT_FALSE(mover->IsClimbingLadder);
    EXPECT_TRUE(mover->isGrounded);
    EXPECT_NEAR(Position().y, 3.0f, 0.03f) << "standing on the platform";
    EXPECT_GT(Position().z, 10.0f);
}

TEST_F(ControllerTest, SkippedLadderTestLetsGoOfTheLadder) {
    mover->CanClimb = false;
    Place(Vector3(0, 0.05f, 9.4f));
    driver->feedInput = true;
    driver->input = Vector3(0, 0, 1);
    RunFor(0.4);
    ASSERT_TRUE(mover->IsClimbingLadder);
    // Proves that the body has left the floor; otherwise ending at height 0 would not show that it
    // fell after letting go.
    ASSERT_GT(Position().y, 0.5f);
    // Holding an item disables special actions: the ladder must let go, or gravity stays off for good.
    mover->DisableSpecialAction = true;
    rt.Step();
    EXPECT_FALSE(mover->IsClimbingLadder);
    RunFor(1.0);
    EXPECT_NEAR(Position().y, 0.0f, 0.02f);
    EXPECT_TRUE(mover->isGrounded);
}

TEST_F(ControllerTest, FlyingIsGroundedAnywhereAndRisingIsNeverGrounded) {
    Place(Vector3(0, 5, -5));
    mover->IsFlying = true;
    mover->SetFallVelocity(0.0f);
    rt.Step();
    EXPECT_TRUE(mover->isGrounded);
    // Flying reports grounded with no collider under the body, so isGrounded alone does not
    // promise a collider to use.
    EXPECT_EQ(mover->StandingGroundCollider(), nullptr);
    EXPECT_NEAR(Position().y, 5.0f, 1e-4f) << "no gravity while flying";

    mover->IsFlying = false;
    Place(Vector3(0, 0.05f, -5));
    RunFor(0.25);
    ASSERT_TRUE(mover->isGrounded);
    mover->SetFallVelocity(0.5f);
    // Called directly, with no frame between, so the body has not moved and the floor is still in
    // reach. The rising speed alone decides the result, and the collider is still recorded.
    mover->CheckGround();
    EXPECT_FALSE(mover->isGrounded) << "moving up over a ground";
    EXPECT_NE(mover->StandingGroundCollider(), nullptr);
}

TEST_F(ControllerTest, AForceGroundCarriesWhatStandsOnIt) {
    BoxCollider* belt = Box("Belt", Vector3(0, 0.1f, 20), Vector3(20, 0.2f, 4));
    belt->gameObject()->AddComponent<Conveyor>();
    // The belt spans x from -10 to 10. Starting at -5 and carried at 3 units a second for 1.5 s in
    // all, the body stays on it throughout.
    Place(Vector3(-5, 0.5f, 20));
    RunFor(0.5);
    ASSERT_TRUE(mover->isGrounded);
    ASSERT_NE(mover->StandingForceGround(), nullptr);
    EXPECT_EQ(mover->Velocity().x, 3.0f);
    EXPECT_FLOAT_EQ(mover->Velocity().y, -1.0f + 0.5f) << "the ground's force counts in the velocity";
    const float x = Position().x;
    RunFor(1.0);
    EXPECT_NEAR(Position().x - x, 3.0f, 0.1f);
    EXPECT_NEAR(Position().y, 0.2f, 0.02f);

    // Off the belt the carrying stops.
    Place(Vector3(0, 0.05f, -5));
    RunFor(0.25);
    EXPECT_EQ(mover->StandingForceGround(), nullptr);
    EXPECT_EQ(mover->Velocity().x, 0.0f);
}

// Slipping depends on how far the contact is from the body's centre: 0.35 is beyond the 0.3 of
// NoSlipDistance and is pushed off, while a body at x = -2 stands 2 units from the nearest edge
// and is left alone.
TEST_F(ControllerTest, BodyOnAnEdgeSlidesOff) {
    // The body's centre 0.35 past the step's edge at x = 0: the contact is the edge, farther than the
    // no-slip distance.
    Place(Vector3(0.35f, 0.55f, -20));
    RunFor(0.2);
    EXPECT_GT(mover->envForce().x, 0.0f) << "pushed away from the contact";
    RunFor(2.0);
    EXPECT_NEAR(Position().y, 0.0f, 0.02f);
    EXPECT_GT(Position().x, 0.4f);

    // Well on the step there is no push.
    Place(Vector3(-2, 0.55f, -20));
    // Clears what is left of the earlier push, which would otherwise make the zero check below
    // fail.
    mover->SetEnvForce(Vector3::Zero());
    RunFor(0.5);
    EXPECT_EQ(mover->envForce().x, 0.0f);
    EXPECT_NEAR(Position().y, 0.5f, 0.02f);
}

// The callbacks add 1 or 10, so the total shows which of them ran: 1 after the teleport, 2 when
// the next push cuts one short, 12 when that push arrives, 13 on deactivation.
TEST_F(ControllerTest, TeleportDeactivationOrANewPushEndTheRunningMove) {
    int finished = 0;
    Place(Vector3(0, 0.05f, -5));
    RunFor(0.25);
    mover->Move(Vector3(0, 0.05f, -15), 5.0f, [&] { ++finished; });
    // The capsule is off for as long as a push moves the body, and each way of ending the push
    // except Deactive switches it on again.
    EXPECT_FALSE(capsule->enabled());
    RunFor(0.2);
    Place(Vector3(-5, 0.05f, -5));
    EXPECT_EQ(finished, 1) << "a cut push still ends (the knock-out clears)";
    EXPECT_TRUE(capsule->enabled());
    RunFor(0.5);
    EXPECT_NEAR(Position().z, -5.0f, 0.01f) << "the old tween no longer moves the body";

    mover->Move(Vector3(-5, 0.05f, -15), 5.0f, [&] { ++finished; });
    RunFor(0.1);
    // The older push's callback runs inside this call, before any frame passes, so the count is
    // already 2 on the next line.
    mover->Move(Vector3(-5, 0.05f, -6), 25.0f, [&] { finished += 10; });
    EXPECT_EQ(finished, 2);
    RunFor(0.5);
    EXPECT_EQ(finished, 12);
    EXPECT_TRUE(capsule->enabled());
    EXPECT_NEAR(Position().z, -6.0f, 0.01f);

    mover->Move(Vector3(-5, 0.05f, -15), 5.0f, [&] { ++finished; });
    RunFor(0.1);
    mover->Deactive();
    EXPECT_EQ(finished, 13);
    EXPECT_FALSE(capsule->enabled());
    EXPECT_EQ(mover->charVelocity.y, -1.0f);
    mover->Active();
    EXPECT_TRUE(capsule->enabled());
}

// A ledge 2.2 high whose face is z = 5.
class LedgeTest : public ControllerTest {
  protected:
    void SetUp() override {
        ControllerTest::SetUp();
        Box("Ledge", Vector3(0, 1.1f, 5.5f), Vector3(4, 2.2f, 1));
    }
};

TEST_F(LedgeTest, FallingBodyClimbsOntoTheLedge) {
    Place(Vector3(0, 1.0f, 4.5f));
    mover->SetFallVelocity(0.0f);
    // Short enough to find the climb still under way; the 0.6 s further down let it finish.
    RunFor(0.1);
    ASSERT_EQ(journal, (std::vector<std::string>{"start climb"}));
    EXPECT_TRUE(mover->IsClimbing);
    EXPECT_NEAR(mover->climbingPoint.y, 2.2f, 0.01f);
    // Measured from where the probes land, 0.7 ahead of the body's centre at 4.5, and not from the
    // ledge's face at 5.
    EXPECT_NEAR(mover->climbingPoint.z, 5.2f + 0.4f, 0.02f) << "past the probes by the target offset";
    RunFor(0.6);
    EXPECT_EQ(journal, (std::vector<std::string>{"start climb", "finish climb"}));
    EXPECT_FALSE(mover->IsClimbing);
    RunFor(0.3);
    EXPECT_NEAR(Position().y, 2.2f, 0.03f);
    EXPECT_TRUE(mover->isGrounded);
}

TEST_F(LedgeTest, NoClimbWithoutHeadRoomOrWhileGrounded) {
    // The roof's underside is at 3.1 - 0.4 = 2.7, only 0.5 above the ledge, and it covers the
    // point at z = 5.6 where the body would stand.
    GameObject* roof = Box("Roof", Vector3(0, 3.1f, 5.6f), Vector3(2, 0.8f, 0.6f))->gameObject();
    Place(Vector3(0, 1.0f, 4.5f));
    mover->SetFallVelocity(0.0f);
    RunFor(0.5);
    EXPECT_TRUE(journal.empty()) << "the head-room capsule at the ledge point is blocked";
    // Removed so that in the second half only the grounded rule can keep the body from climbing.
    platform::Destroy(roof);

    Place(Vector3(0, 0.05f, 4.5f));
    RunFor(0.5);
    EXPECT_TRUE(journal.empty()) << "a grounded body does not climb";
}

TEST_F(ControllerTest, ALedgeTiltedByTheThresholdOrMoreIsNotClimbed) {
    // A thin slab tilted about x whose top face passes through the point where the probes of a body falling
    // in front of it land, 0.3 past its front edge. The body is thin, so the head-room capsule above the
    // slope stays clear even at 40 degrees: only the angle rule can refuse the climb.
    capsule->radius = 0.2f;
    const Vector3 body(0, 0.8f, 4.0f);
    // The probes start 0.5 ahead of a body of radius 0.2 and 2 above it; they land here.
    const Vector3 landing(0, 2.2f, body.z + 0.5f);
    const Vector3 size(4, 0.1f, 2.4f);
    struct Case {
        float tilt;       // degrees between the ledge's surface and the horizontal
        float threshold;  // ClimbConfig.AngleThreshold
        bool climbs;
    };
    // The limit itself is refused: 39 against 40 climbs and 40 against 40 does not. The last case
    // climbs at the same 40 degrees with a threshold of 45, so the slab's placing is not what
    // stopped the third.
    const Case cases[] = {
        {0.0f, 40.0f, true}, {39.0f, 40.0f, true}, {40.0f, 40.0f, false}, {40.0f, 45.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tilt << " degrees, threshold " << c.threshold);
        config->ClimbConfig.AngleThreshold = c.threshold;
        BoxCollider* slab = Box("Tilted Ledge", Vector3::Zero(), size);
        platform::Transform* t = slab->transform();
        t->SetEulerAngles(Vector3(-c.tilt, 0, 0));
        ASSERT_NEAR(Vector3::Angle(t->up(), Vector3::Up()), c.tilt, 0.01f);
        // The front edge is 1.2 from the middle of the top face, so going 1.2 - 0.3 = 0.9 up the
        // slope from the landing point gives that middle. Half the thickness along the slab's own
        // up then leads to the box centre.
        const Vector3 faceCentre = landing + t->forward() * (size.z * 0.5f - 0.3f);
        t->SetPosition(faceCentre - t->up() * (size.y * 0.5f));
        Place(body);
        mover->SetFallVelocity(0.0f);
        RunFor(0.1);
        EXPECT_EQ(mover->IsClimbing, c.climbs);
        EXPECT_EQ(!journal.empty(), c.climbs);
        if (c.climbs) {
            EXPECT_NEAR(mover->climbingPoint.y, landing.y, 0.2f) << "climbed onto the slab";
        }
        platform::Destroy(slab->gameObject());
        // Ends a climb that is still running, which writes "finish climb" to the journal; the
        // journal is therefore cleared after this and not before.
        Place(Vector3(0, 0.05f, -5));
        RunFor(0.1);
        journal.clear();
    }
}

TEST_F(LedgeTest, ATeleportEndsTheClimb) {
    Place(Vector3(0, 1.0f, 4.5f));
    mover->SetFallVelocity(0.0f);
    RunFor(0.1);
    ASSERT_TRUE(mover->IsClimbing);
    // The climb ends within this call, so the journal is complete before another frame runs. The
    // second afterwards shows that nothing drags the body back to the ledge.
    Place(Vector3(0, 0.05f, -5));
    EXPECT_FALSE(mover->IsClimbing);
    EXPECT_EQ(journal, (std::vector<std::string>{"start climb", "finish climb"}));
    RunFor(1.0);
    EXPECT_NEAR(Position().z, -5.0f, 0.01f);
    EXPECT_TRUE(mover->isGrounded);
}

}  // namespace
}  // namespace characters::testing
