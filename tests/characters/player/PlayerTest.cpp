// The player's own rules, on a floor built in code: move speeds, jumps and the double jump under a held
// button, landings, flight, crouching, side-view zones, slide zones, grounds, activation and the developer
// keys. The whole character on the content's test world is tested with the world objects (tests/town).

#include "characters/player/PlayerVXT.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "characters/player/IPlayerGround.h"
#include "characters/player/IPlayerTriggerCheck.h"
#include "characters/player/PlayerEffectorVXT.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Resources.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "tests/support/PlayerRig.h"
#include "tests/ui_framework/audio/AudioFixture.h"
#include "ui_framework/input/ControlPositionJoyStick.h"

namespace characters::testing {
namespace {

namespace P = CharacterAnimatorParams;
using platform::BoxCollider;
using platform::GameObject;
using platform::InputEvent;
using platform::Key;
using platform::Quaternion;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;
using ZOVExtension::Audio::testing::AudioManagerTest;
using ZOVExtension::Audio::testing::SilentClip;

// Counts the dispatch calls and notes where they fall in the player's step.
class TriggerCheckProbe : public platform::Component, public IPlayerTriggerCheck {
  public:
    // Optional: Check counts every call but writes to the journal only when both this and the
    // mover are set. The wording of the entry captures the mover's flying flag at the moment of
    // dispatch.
    std::vector<std::string>* journal = nullptr;
    platform::Handle<PlayerVXT::Mover> mover;
    int checks = 0;
    void Check() override {
        ++checks;
        // The dispatch runs after the mover flags are set and before the step moves the body.
        if (journal && mover) journal->push_back(mover->IsFlying ? "check flying" : "check");
    }
};

// A ground that notes what the player tells it.
class RecordingGround : public platform::Component, public IPlayerGround {
  public:
    std::vector<std::string>* journal = nullptr;
    bool skipLanding = false;
    // Counted rather than written to the journal, since it comes every frame and would bury the
    // landing entries that the tests compare.
    int standing = 0;
    void OnPlayerLanded(PlayerVXT*) override { journal->push_back("ground landed"); }
    void OnPlayerStanding(PlayerVXT*) override { ++standing; }
    bool IsSkipPlayerLanded(PlayerVXT*) override { return skipLanding; }
};

// Builds the player without its carrying parts, on a floor that is also a recording ground, on top
// of the audio fixture so that sound starts can be counted. Jumps, landings, dispatch calls and
// ground calls end up in the fields below, and SetUp empties the journal and landings once the
// player has settled.
class PlayerTest : public AudioManagerTest {
  protected:
    void SetUp() override {
        MakeManager();
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        auto source = std::make_unique<platform::ScriptedInputSource>();
        script = source.get();
        platform::InputSystem::Get().SetSource(std::move(source));

        floor = Box("Floor", Vector3(0, -0.5f, 0), Vector3(60, 1, 60));
        // The component sits on the floor's own object, so the player finds it through the
        // collider it stands on. It needs the journal at once, because the player's first landing
        // in SetUp already writes to it.
        ground = floor->gameObject()->AddComponent<RecordingGround>();
        ground->journal = &journal;

        test_support::PlayerRig rig({.mover = true, .graphic = true, .rotator = true});
        capsule = rig.capsule;
        mover = rig.mover;
        graphic = rig.graphic;
        rotator = rig.rotator;
        probe = rig.body->AddComponent<TriggerCheckProbe>();
        probe->journal = &journal;
        probe->mover = mover;
        player = rig.player;
        player->configs = config;
        player->soundConfigs = sounds;
        player->triggerManager = probe;
        // JumpForce is 0 in a bare config, as its values normally come from content, so the
        // numbers the tests depend on are given here. They are in place before the rig is
        // activated.
        config->JumpForce = 10.5f;
        config->HardLandingVelocity = -18.0f;
        config->NormalLandingVelocity = -8.0f;
        config->FlyVelocityLerpSpeed = 4.0f;
        config->BaseFlyVelocity = 5.0f;
        config->SpeedUpAnimatorSpeed = 1.4f;
        // One clip to a list, each with its own name. Counting the starts of a name then tells
        // which list the player chose from.
        sounds->jumpSounds = {SilentClip("jump", 0.05)};
        sounds->landingSounds = {SilentClip("land", 0.05)};
        sounds->hardLandingSounds = {SilentClip("hard land", 0.05)};
        rig.Activate();
        Own(player->OnLanded.Subscribe([this](float v) { landings.push_back(v); }));
        // OnJump is a static event shared by all players, so the token is kept with the fixture to
        // bound how long this lambda, which captures the fixture, stays subscribed.
        Own(PlayerVXT::OnJump.Subscribe([this] { ++jumps; }));

        rookie = platform::Resources::Load<SkinDataVXT>("Datas/Skins#Rookie");
        ASSERT_TRUE(rookie && mover->configs);
        graphic->ChangeModel(rookie);
        ASSERT_NE(player->Animator(), nullptr);
        player->SetPosition(Vector3(0, 0.05f, 0), Quaternion::Identity());
        player->ActiveIfAlive();
        Frames(10);  // settled on the floor
        ASSERT_TRUE(player->IsGrounded());
        // Settling on the floor has already produced landings and journal entries. They are
        // dropped so that each test counts from zero.
        landings.clear();
        journal.clear();
    }

    static BoxCollider* Box(const char* name, Vector3 centre, Vector3 size, int layer = 0) {
        return test_support::Box(name, centre, size, layer);
    }
    void Own(platform::EventToken t) { tokens.push_back(std::move(t)); }
    // Frames with the joystick held at `move` (as the move-input hub sends it every frame).
    void Frames(int n, Vector2 move = Vector2::Zero()) {
        // The stick value is sent before every step, including the zero of a released stick. Plain
        // rt.Step or RunUntil sends none, so tests that need the stick held go through this
        // helper.
        for (int i = 0; i < n; ++i) {
            ControlPositionJoyStick::OnChangeMoveInput.Invoke(move);
            rt.Step();
        }
    }
    void Press(Key k, bool down) { script->Push(down ? InputEvent::KeyDown(k) : InputEvent::KeyUp(k)); }
    Vector3 Position() const { return player->transform()->position(); }
    std::shared_ptr<VehicleDataVXT> Vehicle(bool flies) const {
        auto v = std::make_shared<VehicleDataVXT>();
        v->ID = flies ? "vehicle_jetpack" : "vehicle_board";
        v->Type = flies ? VehicleType::Jetpack : VehicleType::Foot;
        v->IsFly = flies;
        return v;
    }

    platform::ScriptedInputSource* script = nullptr;
    BoxCollider* floor = nullptr;
    RecordingGround* ground = nullptr;
    platform::CharacterController* capsule = nullptr;
    PlayerVXT::Mover* mover = nullptr;
    CharacterGraphicVXT* graphic = nullptr;
    RotatorVXT* rotator = nullptr;
    TriggerCheckProbe* probe = nullptr;
    PlayerVXT* player = nullptr;
    std::shared_ptr<PlayerConfigVXT> config = std::make_shared<PlayerConfigVXT>();
    std::shared_ptr<PlayerSoundConfigVXT> sounds = std::make_shared<PlayerSoundConfigVXT>();
    std::shared_ptr<SkinDataVXT> rookie;
    std::vector<std::string> journal;
    std::vector<float> landings;
    int jumps = 0;
    std::vector<platform::EventToken> tokens;
};

TEST_F(PlayerTest, ConfigDefaultsAndSpeedsAddUpWhileALadderOverridesThem) {
    const PlayerConfigVXT defaults;
    EXPECT_EQ(defaults.BaseMoveSpeed, 5.0f);
    EXPECT_EQ(defaults.VehicleBoostSpeed, 5.0f);
    EXPECT_EQ(defaults.BoostSpeedValue, 10.0f);
    EXPECT_EQ(defaults.ClimbLadderSpeed, 5.0f);
    EXPECT_EQ(defaults.MaxTimeGlide, 10.0f);
    EXPECT_EQ(defaults.JumpForce, 0.0f) << "values without a code default come from content";
    struct Case {
        bool vehicle, speedUp, ladder;
        float speed;
    };
    // The parts add up: 5 base, 5 more with a vehicle and 10 more with the speed-up, so 20 with
    // both. On a ladder the climbing speed of 5 replaces the whole sum.
    for (const Case c :
         {Case{false, false, false, 5}, Case{true, false, false, 10}, Case{false, true, false, 15},
          Case{true, true, false, 20}, Case{true, true, true, 5}}) {
        if (c.vehicle)
            graphic->SetVehicle(Vehicle(false));
        else
            graphic->RemoveVehicle();
        player->IsSpeedUp = c.speedUp;
        mover->IsClimbingLadder = c.ladder;
        EXPECT_EQ(player->targetMoveSpeed(), c.speed)
            << "vehicle " << c.vehicle << ", speed-up " << c.speedUp << ", ladder " << c.ladder;
    }
    mover->IsClimbingLadder = false;
    EXPECT_EQ(player->SpeedPercent(), 1.0f) << "no stolen worker is carried";
    EXPECT_FALSE(player->IsGliding()) << "nothing presses to glide";
    EXPECT_EQ(player->GlidingFill(), 1.0f);
    config->MaxTimeGlide = 0.0f;
    EXPECT_EQ(player->GlidingFill(), 0.0f) << "no glide time reads empty, not 0/0";
}

TEST_F(PlayerTest, RunsAlongTheCameraYawAtItsSpeedAndFacesTheWayItRuns) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<platform::Camera>();
    // The yaw of 90 degrees turns a forward stick into a run along +x. The pitch of 20 is there to
    // show that it is left out; if it counted, the run would gain a vertical part and lose some of
    // its length.
    cam->transform()->SetRotation(Quaternion::Euler(20, 90, 0));  // looking along +x, pitched down
    int moves = 0;
    Own(PlayerVXT::OnMove.Subscribe([&] { ++moves; }));
    const Vector3 start = Position();
    Frames(60, Vector2(0, 1));
    const Vector3 moved = Position() - start;
    EXPECT_NEAR(moved.x, config->BaseMoveSpeed * 1.0f, 0.15f) << "one second forward, turned by the yaw";
    EXPECT_NEAR(moved.z, 0.0f, 0.01f);
    EXPECT_NEAR(moved.y, 0.0f, 0.02f) << "the pitch never lifts the run";
    // One event for each of the 60 frames with the stick held. The count must stay at 60 through
    // the idle frames below, since a zero stick is not a move.
    EXPECT_EQ(moves, 60);
    EXPECT_NEAR(graphic->TargetRotation().YawDegrees(), 90.0f, 0.01f);
    EXPECT_EQ(graphic->MoveSpeed(), 1.0f);

    const Quaternion facing = graphic->CurrentRotation();
    Frames(5);
    EXPECT_EQ(graphic->MoveSpeed(), 0.0f);
    EXPECT_NEAR(Quaternion::Angle(graphic->TargetRotation(), facing), 0.0f, 2.0f)
        << "standing still keeps the facing";
    EXPECT_EQ(moves, 60);

    player->IsKnockedOut = true;
    const Vector3 before = Position();
    // Half a second at 5 units a second would carry a free player 2.5 units, so standing within
    // 0.01 is a clear refusal.
    Frames(30, Vector2(1, 0));
    EXPECT_NEAR((Position() - before).Magnitude(), 0.0f, 0.01f)
        << "the joystick never moves a knocked-out player";
}

TEST_F(PlayerTest, AHeldJumpJumpsOnceAndTheDoubleJumpNeedsANewPress) {
    struct Case {
        bool doubleJump;
        int jumpsAfterRepress;
    };
    for (const Case c : {Case{false, 1}, Case{true, 2}}) {
        SCOPED_TRACE(c.doubleJump ? "double jump on" : "double jump off");
        jumps = 0;
        player->DoubleJumpOn = c.doubleJump;
        Press(Key::Space, true);
        Frames(12);
        EXPECT_EQ(jumps, 1) << "a held button spends no air jump";
        EXPECT_FALSE(player->IsGrounded());
        EXPECT_GT(mover->charVelocity.y, 0.0f) << "only the first jump's speed";
        // The release and the new press each get a frame of their own, so that the player sees the
        // button go up before it comes down again. That new press is what the double jump asks
        // for.
        Press(Key::Space, false);
        Frames(1);
        Press(Key::Space, true);
        Frames(1);
        Press(Key::Space, false);
        Frames(1);
        EXPECT_EQ(jumps, c.jumpsAfterRepress);
        EXPECT_EQ(player->JumpCount(), c.jumpsAfterRepress);
        // A third press while still in the air. With the double jump on the count is already at
        // its limit of 2, with it off at 1, and in neither case may it rise.
        Press(Key::Space, true);
        Frames(1);
        Press(Key::Space, false);
        Frames(1);
        EXPECT_EQ(jumps, c.jumpsAfterRepress) << "never a third jump";
        ASSERT_TRUE(rt.RunUntil([&] { return player->IsGrounded(); }, 240));
        EXPECT_EQ(player->JumpCount(), 0);
        ASSERT_EQ(landings.size(), 1u);
        Frames(2);
        landings.clear();
    }
    // Held through the landing, the button jumps again as soon as the player is down.
    jumps = 0;
    Press(Key::Space, true);
    // The first jump comes from the floor and the second on touching down. The double jump is
    // still switched on from the last case, but a held button does not spend it, so the second
    // jump can only come from the landing.
    ASSERT_TRUE(rt.RunUntil([&] { return jumps == 2; }, 240));
    Press(Key::Space, false);
    Frames(1);
}

TEST_F(PlayerTest, LandingsPlayTheirAnimationAndSoundByVelocity) {
    CharacterAnimatorVXT* a = player->Animator();
    platform::Animator* anim = a->GetAnimator();
    struct Case {
        float velocity;
        bool landingTrigger;
        int landingType;
        const char* sound;
    };
    const float hard = config->HardLandingVelocity;
    const float normal = config->NormalLandingVelocity;
    // The four cases sit on and just beside both limits. -19 and -18 are hard landings of type 1,
    // -8 is a normal one of type 0, and -7 plays no animation but still makes the soft sound. A
    // limit is thus part of its stronger class.
    for (const Case c : {Case{hard - 1, true, 1, "hard land"}, Case{hard, true, 1, "hard land"},
                         Case{normal, true, 0, "land"}, Case{normal + 1, false, -1, "land"}}) {
        SCOPED_TRACE(c.velocity);
        a->ResetAllTrigger();
        // -1 is a value that the landing itself does not write. Where no animation is due it must
        // still be there, which shows that the type was left alone and not merely set to 0.
        anim->SetInteger(P::LandingType, -1);
        const int hardBefore = Recording().StartCount("hard land");
        const int softBefore = Recording().StartCount("land");
        platform::RaycastHit hit;
        hit.collider = floor;
        // Raises the mover's event directly instead of letting the player fall, so that the
        // velocity is exactly the one in the table. The hit needs the floor as its collider for
        // the player to find the ground to tell.
        mover->OnEnterGround.Invoke(hit, c.velocity);
        EXPECT_EQ(anim->IsTriggerSet(P::Landing), c.landingTrigger);
        EXPECT_EQ(anim->GetInteger(P::LandingType), c.landingType);
        EXPECT_EQ(Recording().StartCount("hard land") - hardBefore,
                  std::string(c.sound) == "hard land" ? 1 : 0);
        EXPECT_EQ(Recording().StartCount("land") - softBefore, std::string(c.sound) == "land" ? 1 : 0);
    }
    EXPECT_EQ(landings.size(), 4u);
    EXPECT_EQ(journal, std::vector<std::string>(4, "ground landed"));

    // A ground that skips the landing still hears of it and resets the counter; nothing else follows.
    ground->skipLanding = true;
    // Puts a jump on the counter so that its reset can be seen. The velocity used next, -23, would
    // be a hard landing on any other ground, so a missing trigger and landing event can only be
    // due to the skip.
    player->jumpCountVar.SetValue(1);
    a->ResetAllTrigger();
    platform::RaycastHit hit;
    hit.collider = floor;
    mover->OnEnterGround.Invoke(hit, hard - 5);
    EXPECT_EQ(player->JumpCount(), 0);
    EXPECT_EQ(journal.size(), 5u);
    EXPECT_EQ(landings.size(), 4u);
    EXPECT_FALSE(anim->IsTriggerSet(P::Landing));
}

TEST_F(PlayerTest, GroundsHearOfTheStandingPlayerEveryFrameAlsoJustAboveThem) {
    const int before = ground->standing;
    Frames(10);
    EXPECT_EQ(ground->standing - before, 10);
    EXPECT_EQ(player->StandingGround(), ground);
    // Rising a hair above the floor, the player is no longer grounded but the floor is still under the cast.
    mover->charVelocity.y = 1.0f;
    const int atRise = ground->standing;
    // One frame at about 1 unit a second lifts the player less than 0.02 units. That is enough to
    // lose the ground but not to leave the reach of the downward cast, so the floor is still told
    // once.
    Frames(1);
    EXPECT_FALSE(player->IsGrounded());
    EXPECT_EQ(ground->standing, atRise + 1);
    ASSERT_TRUE(rt.RunUntil([&] { return player->IsGrounded(); }, 240));
}

TEST_F(PlayerTest, FlyingHoldsTheCounterAtZeroRefusesJumpsAndFollowsUpAndDown) {
    graphic->SetVehicle(Vehicle(true));
    Frames(2);
    EXPECT_TRUE(player->IsFlying());
    EXPECT_TRUE(mover->IsFlying);
    EXPECT_EQ(journal.back(), "check flying");
    // Writes a jump into the counter by hand. The next frame must clear it, so flight holds the
    // counter at zero throughout and does not only reset it when it begins.
    player->jumpCountVar.SetValue(1);
    Frames(1);
    EXPECT_EQ(player->JumpCount(), 0);
    player->Jump();
    EXPECT_EQ(jumps, 0);
    EXPECT_FALSE(player->SpringJump(20.0f));
    EXPECT_EQ(player->CurrentAnimationState(), AnimationState::Falling);

    Press(Key::E, true);  // "Up"
    // Two seconds at a lerp speed of 4 bring the fly velocity to within 0.01 of its target of 5.
    // The same time after the release brings it back to nearly zero, so the height read then can
    // serve as the hover height.
    Frames(120);
    EXPECT_NEAR(player->flyVelocity, config->BaseFlyVelocity, 0.01f);
    const float high = Position().y;
    EXPECT_GT(high, 5.0f);
    Press(Key::E, false);
    Frames(120);
    EXPECT_NEAR(player->flyVelocity, 0.0f, 0.01f);
    const float hover = Position().y;
    Frames(60);
    EXPECT_NEAR(Position().y, hover, 0.01f) << "no gravity while flying";

    // Off with the jetpack in the air: the player falls and lands like after a jump.
    graphic->RemoveVehicle();
    ASSERT_TRUE(rt.RunUntil([&] { return landings.size() == 1; }, 300));
    // The fall starts more than 5 units up, so it must reach more than the 8 units a second of a
    // normal landing. A gentler value would mean that the player came down still partly held by
    // the flight.
    EXPECT_LT(landings[0], config->NormalLandingVelocity);
    EXPECT_NEAR(Position().y, 0.0f, 0.05f);
}

TEST_F(PlayerTest, CrouchingLowersTheCapsuleAndLeavingTheGroundStandsUp) {
    player->SetCrouch(true);
    EXPECT_TRUE(player->isCrouching);
    EXPECT_FLOAT_EQ(capsule->height, 1.1f);
    // Crouching is shown through the animator's vehicle type, which explains why a real vehicle
    // and a crouch exclude each other at the end of this test.
    EXPECT_EQ(player->Animator()->GetAnimator()->GetInteger(P::VehicleType),
              static_cast<int>(VehicleType::Crouch));
    Frames(10);
    EXPECT_TRUE(player->isCrouching) << "crouching holds while grounded";
    player->ToggleCrouch();
    EXPECT_FALSE(player->isCrouching);
    EXPECT_FLOAT_EQ(capsule->height, 1.8f);

    player->SetCrouch(true);
    // The jump itself is allowed while crouching. Within the two frames the player is off the
    // ground, and it is the loss of ground that ends the crouch and gives the capsule back its 1.8
    // units.
    player->Jump();
    Frames(2);
    EXPECT_FALSE(player->isCrouching);
    EXPECT_FLOAT_EQ(capsule->height, 1.8f);
    ASSERT_TRUE(rt.RunUntil([&] { return player->IsGrounded(); }, 240));

    graphic->SetVehicle(Vehicle(false));
    player->SetCrouch(true);
    EXPECT_FALSE(player->isCrouching) << "no crouching with a vehicle";
}

TEST_F(PlayerTest, ASideViewPlaneTakesThePlayerIntoItsOwnFrame) {
    // A plane turned 30 degrees and set off the origin; the player stands 2 units in front of it.
    GameObject* planeObject = GameObject::Create("Plane");
    Transform* plane = planeObject->transform();
    plane->SetPositionAndRotation(Vector3(3, 0, 5), Quaternion::Euler(0, 30, 0));
    GameObject* look = GameObject::Create("Look");
    look->transform()->SetRotation(Quaternion::Euler(10, 120, 0));
    // Two units along the plane's forward axis and one along its right axis. The first is the
    // distance the zone has to remove, the second makes sure that the position along the plane is
    // not simply zero.
    const Vector3 start = plane->position() + plane->forward() * 2.0f + plane->right() * 1.0f;
    player->SetPosition(start + Vector3(0, 0.05f, 0), Quaternion::Identity());
    Frames(3);
    player->EnterZone2D(plane, look->transform());
    EXPECT_TRUE(rotator->isLocked);
    EXPECT_NEAR(rotator->lockAngle.y, 120.0f, 0.01f);

    // Released stick: the step's move is straight back toward the plane, 2 units away along its forward.
    player->OnChangeMovementInput(Vector2::Zero());
    // Read straight after the input call, without a step in between, so this is the speed the
    // input produced. The vertical part belongs to gravity and is left out.
    const Vector3 v = Vector3(mover->charVelocity.x, 0, mover->charVelocity.z);
    // The offset of 2 units times the speed of 5 gives 10 units a second, pointing back toward the
    // plane.
    const Vector3 expected = -(plane->forward() * 2.0f) * player->targetMoveSpeed();
    EXPECT_NEAR((v - expected).Magnitude(), 0.0f, 0.05f);
    Frames(120);
    // The signed distance from the plane, positive on the side its forward axis points to. The
    // player starts at about 2 and must come to rest at 0, so an overshoot would show up as well.
    auto offset = [&] { return Vector3::Dot(Position() - plane->position(), plane->forward()); };
    EXPECT_NEAR(offset(), 0.0f, 0.05f) << "pulled onto the plane";

    // Sideways input runs along the plane (against its right axis) and stays on it.
    const float along = Vector3::Dot(Position() - plane->position(), plane->right());
    // The stick has a forward part of 0.7 that must count for nothing. One second then covers
    // exactly the move speed, 5 units, against the right axis, with no drift away from the plane.
    Frames(60, Vector2(1, 0.7f));
    EXPECT_NEAR(Vector3::Dot(Position() - plane->position(), plane->right()) - along,
                -player->targetMoveSpeed(), 0.2f);
    EXPECT_NEAR(offset(), 0.0f, 0.05f);
    // Forward input moves nothing on the plane; the player keeps its facing rather than turning to a
    // look along nothing.
    const Quaternion facing = graphic->CurrentRotation();
    player->OnChangeMovementInput(Vector2(0, 1));
    // The mover still counts as moving although the forward stick gives no motion here. The facing
    // therefore cannot rely on this flag and has to cope with a zero direction itself.
    EXPECT_TRUE(mover->isMoving);
    EXPECT_NEAR(Quaternion::Angle(graphic->TargetRotation(), facing), 0.0f, 2.0f);

    int resets = 0;
    Own(PlayerVXT::OnResetCameraViewDistance.Subscribe([&] { ++resets; }));
    // Moves the camera's target away from the zone's angle on purpose. Only a leave that writes
    // the locked yaw back gives 120 below; one that merely unlocks would leave 0.
    rotator->targetAngle = Vector3(0, 0, 0);
    player->ExitZone2D();
    EXPECT_FALSE(player->isInZone2D);
    EXPECT_FALSE(rotator->isLocked);
    EXPECT_NEAR(rotator->targetAngle.y, 120.0f, 0.01f) << "the camera stays where the zone had it";
    EXPECT_EQ(resets, 1);
    player->EnterZone2D(plane, look->transform());
    // The other way out of a zone: a state reset has to clear it too, without a call to
    // ExitZone2D.
    player->ResetState();
    EXPECT_FALSE(player->isInZone2D);
}

TEST_F(PlayerTest, ASlideIgnoresForwardInputRefusesJumpsButLaunchesSprings) {
    player->SlideZoneCount = 1;
    mover->SetEnvForce(Vector3(0, 0, -6));
    player->OnChangeMovementInput(Vector2(0, 1));
    EXPECT_FLOAT_EQ(mover->moveMagnitude, 0.0f) << "forward input is ignored";
    EXPECT_NEAR(graphic->TargetRotation().YawDegrees(), 180.0f, 0.01f) << "facing down the slide";
    // The same forward part is present, but now with a sideways one. The forward part is dropped
    // and the sideways one kept whole, so the magnitude is 1 and not the length of the diagonal.
    player->OnChangeMovementInput(Vector2(1, 1));
    EXPECT_FLOAT_EQ(mover->moveMagnitude, 1.0f);
    player->Jump();
    EXPECT_EQ(jumps, 0);
    // Without a force there is no downhill direction to face. The player has to keep its last
    // facing here, just as it does with a forward stick on a side-view plane.
    mover->SetEnvForce(Vector3::Zero());
    const Quaternion facing = graphic->CurrentRotation();
    player->OnChangeMovementInput(Vector2::Zero());
    EXPECT_NEAR(Quaternion::Angle(graphic->TargetRotation(), facing), 0.0f, 2.0f)
        << "a slide without force keeps the facing";
    EXPECT_TRUE(player->SpringJump(15.0f));
    EXPECT_EQ(jumps, 1);
    EXPECT_GT(mover->charVelocity.y, 14.0f) << "launched with the spring's force (less one step of gravity)";
}

TEST_F(PlayerTest, OutsideActivationOnlyTheRotatorTheDispatchAndTheAnimationStateRun) {
    int focus = 0;
    // Packs count and kind into one number: a smooth focus adds 1, an abrupt one 100. The 1
    // expected below therefore means exactly one call, and a smooth one.
    Own(RotatorVXT::OnFocusCamera.Subscribe([&](Transform*, bool smooth) { focus += smooth ? 1 : 100; }));
    player->Deactive();
    EXPECT_FALSE(player->IsActivated);
    const int checks = probe->checks;
    const Vector3 start = Position();
    // Both the jump button and the stick are held for the whole half second, so that a player who
    // does not move or jump has really refused them.
    Press(Key::Space, true);
    Frames(30, Vector2(0, 1));
    Press(Key::Space, false);
    EXPECT_EQ(probe->checks - checks, 30) << "the dispatch still runs every frame";
    EXPECT_NEAR((Position() - start).Magnitude(), 0.0f, 0.01f);
    EXPECT_EQ(jumps, 0);
    // The animation state is still worked out for a player who is not activated, so a change of
    // mood shows after one frame.
    player->IsHappy = true;
    Frames(1);
    EXPECT_EQ(player->Animator()->CurrentState(), AnimationState::Dance);
    player->IsHappy = false;

    player->ActiveIfAlive();
    EXPECT_TRUE(player->IsActivated);
    EXPECT_EQ(focus, 1) << "refocused, smoothly";
    // Half a second at 5 units a second is about 2.5 units, measured from the spot where the
    // player stood while switched off.
    Frames(30, Vector2(0, 1));
    EXPECT_GT((Position() - start).Magnitude(), 2.0f);
}

TEST_F(PlayerTest, DeveloperKeysAreKeysOfNoInputAction) {
    // A developer key that is also an action's key would do both at every press (F was Attack and the
    // speed-up switch).
    const platform::InputSystem& input = platform::InputSystem::Get();
    for (const char* name : {"Jump", "Down", "Up", "Attack", "Move"}) {
        const platform::InputAction* action = input.FindAction(name);
        ASSERT_NE(action, nullptr) << name;
        // The keys are read from the player's own constants, so a developer key that is moved
        // later is checked as well. The loop below repeats the test for the four directions of
        // each composite, which are not part of the plain key list.
        for (Key k : {PlayerVXT::kCrouchKey, PlayerVXT::kSpeedUpKey, PlayerVXT::kInvisibleKey}) {
            EXPECT_EQ(std::count(action->keys.begin(), action->keys.end(), k), 0) << name;
            for (const auto& c : action->composites)
                EXPECT_TRUE(k != c.up && k != c.down && k != c.left && k != c.right) << name;
        }
    }
}

TEST_F(PlayerTest, DeveloperKeysWorkOnlyInDeveloperBuilds) {
    // Announces a keyboard before any key is pressed, so that a build without the shortcuts
    // ignores the keys because of the build and not for want of a device.
    script->Push(InputEvent::KeyboardPresent(true));
    Frames(1);
    // Each key goes down and up with a frame for both, so it counts as one press. These are
    // toggles, and a second press would undo the first.
    for (Key k : {Key::C, Key::I}) {
        Press(k, true);
        Frames(1);
        Press(k, false);
        Frames(1);
    }
#ifdef ZOV_DEV_SHORTCUTS
    EXPECT_TRUE(player->isCrouching);
    EXPECT_TRUE(player->IsInvisible);
#else
    EXPECT_FALSE(player->isCrouching);
    EXPECT_FALSE(player->IsInvisible);
#endif
    Press(Key::G, true);
    Frames(1);
    Press(Key::G, false);
    Frames(1);
#ifdef ZOV_DEV_SHORTCUTS
    EXPECT_TRUE(player->IsSpeedUp);
    EXPECT_FLOAT_EQ(graphic->AnimatorSpeed(), config->SpeedUpAnimatorSpeed);
#else
    EXPECT_FALSE(player->IsSpeedUp);
    EXPECT_FLOAT_EQ(graphic->AnimatorSpeed(), 1.0f);
#endif
}

TEST_F(PlayerTest, ShieldInvisibilitySpeedUpAndTeleportsSetWhatTheyShow) {
    GameObject* shield = GameObject::Create("Shield");
    player->shield = shield;
    player->ToggleShield(true);
    EXPECT_TRUE(shield->activeSelf());
    // The shield and invisibility each make the player invincible by themselves, which is why the
    // shield is off again before invisibility is tried. Being invincible does not by itself rule
    // out a knock-out: PlayerActionsTest has an invisible player knocked out all the same.
    EXPECT_TRUE(player->IsInvincible());
    player->ToggleShield(false);
    EXPECT_FALSE(shield->activeSelf());
    EXPECT_FALSE(player->IsInvincible());
    player->ToggleInvisible(true);
    EXPECT_TRUE(graphic->IsInvisible());
    EXPECT_TRUE(player->IsInvincible());
    player->SetSpeedUp(true);
    EXPECT_FLOAT_EQ(graphic->AnimatorSpeed(), config->SpeedUpAnimatorSpeed);
    player->SetSpeedUp(false);
    EXPECT_FLOAT_EQ(graphic->AnimatorSpeed(), 1.0f);

    GameObject* point = GameObject::Create("Start");
    point->transform()->SetPositionAndRotation(Vector3(4, 1, -2), Quaternion::Euler(0, 45, 0));
    player->SetPosition(point->transform());
    // Compared before any step has run, since the point lies one unit above the floor and the
    // player starts to fall in the next frame.
    EXPECT_EQ(Position(), Vector3(4, 1, -2));
    EXPECT_NEAR(graphic->CurrentRotation().YawDegrees(), 45.0f, 0.01f);
    ASSERT_TRUE(rt.RunUntil([&] { return player->IsGrounded(); }, 240));
}

TEST_F(PlayerTest, FootstepsAndMovementParticlesFollowTheRunOnTheGround) {
    auto* effector = player->gameObject()->AddComponent<PlayerEffectorVXT>();
    effector->player = player;
    effector->soundConfigs = sounds;
    sounds->footStepRunSounds = {SilentClip("step", 0.05)};
    effector->walkCaller.timeDelay = 0.3f;
    GameObject* dust = GameObject::Create("Dust");
    effector->movingParticle = dust->AddComponent<ParticlePlayerVXT>();
    auto* speed = GameObject::Create("Speed Lines")->AddComponent<ParticlePlayerVXT>();
    effector->speedParticle = speed;
    auto steps = [&] { return Recording().StartCount("step"); };

    Frames(60, Vector2(0, 1));
    // In one second the steps fall at about 0, 0.3, 0.6 and 0.9 s, which makes four. The first
    // comes at once because the run begins from a standstill on the ground.
    EXPECT_EQ(steps(), 4) << "at once, then every 0.3 s";
    EXPECT_TRUE(dust->activeSelf());
    EXPECT_FALSE(speed->IsPlaying);

    player->Jump();
    const int atJump = steps();
    Frames(1, Vector2(0, 1));
    // Stops the test if the jump did not leave the floor. The loop below runs only in the air, so
    // without this it could pass without having checked anything.
    ASSERT_FALSE(player->IsGrounded());
    int airFrames = 0;
    while (!player->IsGrounded() && airFrames < 240) {
        Frames(1, Vector2(0, 1));
        ++airFrames;
        EXPECT_EQ(steps(), atJump) << "no footsteps in the air";
        // The last frame of the loop may be the one that touches down, and there the dust is
        // allowed back, so it is checked only while the player is still in the air.
        if (!player->IsGrounded()) {
            EXPECT_FALSE(dust->activeSelf());
        }
    }
    // The first step after touching down waits one whole delay.
    int untilStep = 0;
    while (steps() == atJump && untilStep < 60) {
        Frames(1, Vector2(0, 1));
        ++untilStep;
    }
    // A delay of 0.3 s is 18 frames at 60 a second. Fewer would mean that the delay went on
    // running in the air or that the landing itself set off a step; the two frames above it allow
    // for rounding.
    EXPECT_GE(untilStep, 18);
    EXPECT_LE(untilStep, 20);

    player->SetSpeedUp(true);
    Frames(1, Vector2(0, 1));
    EXPECT_TRUE(speed->IsPlaying);
    // A few frames with the stick released. The speed-up is still on, so the dust has to follow
    // the movement itself and not the mode the player is in.
    Frames(5);
    EXPECT_FALSE(dust->activeSelf()) << "standing still";
}

}  // namespace
}  // namespace characters::testing
