// The player template on the content's test world, driven by the input script the game replays
// (tests/town/input/PlayerTour.json): running, the double jump, the ladder, crouching, flying with the
// jetpack, the trigger pads and the camera drag; and the same script and seed giving the same run.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "characters/effects/CharacterVoicePlayerVXT.h"
#include "characters/player/PlayerConfigDataVXT.h"
#include "characters/player/PlayerVXT.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/input/JsonInputScript.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIFactory.h"
#include "platform/window/UiPointerBridge.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "screens/widgets/UITouchPanelVXT.h"
#include "tests/support/CameraRig.h"
#include "ui_framework/input/ControlPositionJoyStick.h"
#include "world_objects/camera/VirtualCameraControllerVXT.h"
#include "world_objects/trigger/GroupPlayerTriggerAreaVXT.h"
#include "world_objects/trigger/PlayerTriggerManagerVXT.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// The manual clock, the script loader and FrameAt all share this step, so a time in the script and
// the check written for that time fall on the same frame. Changing it in one place only would pull
// them apart.
constexpr double kFrame = 1.0 / 60.0;
// The script next to this test, found from the content folder (both sit in the repository's root).
const std::string kScript = std::string(ZOV_CONTENT_DIR) + "/../tests/town/input/PlayerTour.json";

int FrameAt(double seconds) {
    // Rounded to the nearest frame, not cut off: the quotient can land a hair under a whole
    // number, and truncation would then give the frame before. 0.7 s gives frame 42, 15.5 s gives
    // frame 930.
    return static_cast<int>(std::lround(seconds / kFrame));
}

// The first scene's set-up around the two templates: the data manager, the camera rig, the touch panel and
// the joystick area of the HUD, the test world and the player on its start point, with the script as input.
class Tour {
  public:
    // The runtime member already exists when this body runs, so objects can be created here. The
    // seed is set before the templates are instantiated, so that draws made during their set-up
    // also come from the same sequence.
    explicit Tour(const std::string& script) {
        platform::PlayerPrefs::Install(nullptr);
        platform::Random::Seed(7);
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        platform::Screen::SetSize(1280, 720);
        auto source = std::make_unique<platform::ScriptedInputSource>();
        // A failed load is only recorded, since a constructor cannot hold a fatal assertion; the
        // tests check `loaded` and print `error`. The source has to be filled before the move
        // below, which leaves this pointer null.
        loaded = platform::JsonInputScript::LoadFile(script, platform::InputSystem::Get(), kFrame, *source,
                                                     &error);
        platform::InputSystem::Get().SetSource(std::move(source));
        rt.AddSystem(std::make_unique<platform::HeadlessPointerBridge>());
        platform::EventSystem::Get();

        GameObject::Create("Managers")->AddComponent<DataManagerVXT>();
        test_support::CameraRig();

        GameObject* hud = platform::UIFactory::CreateCanvas("HUD");
        GameObject* panel = platform::UIFactory::CreateFullNode("Touch Panel", hud);
        panel->AddComponent<platform::Image>()->SetColor(platform::Color(0, 0, 0, 0));
        panel->AddComponent<UITouchPanelVXT>();
        GameObject* area = platform::UIFactory::CreateFullNode("Joystick Area", hud);
        // Switched off while its components are added and wired, and on again only once _mJoyStick
        // is set, so ControlPositionJoyStick is never active without its stick.
        area->SetActive(false);
        auto* rect = area->GetComponent<platform::RectTransform>();
        // The upper corner sits at 0.45 of the parent's width and 0.8 of its height, which on a
        // 1280 by 720 parent is 576 across and 576 up. Drags to the right of that are left to the
        // touch panel.
        rect->anchorMax = platform::Vector2(0.45f, 0.8f);
        area->AddComponent<platform::Image>()->SetColor(platform::Color(0, 0, 0, 0));
        auto* stick = area->AddComponent<ZOVExtension::GUI::OnScreenJoystick>();
        area->AddComponent<ControlPositionJoyStick>()->_mJoyStick = stick;
        area->SetActive(true);

        world = platform::Instantiate(platform::Resources::LoadTemplate("Prefabs/TestWorld"));
        GameObject* body = platform::Instantiate(platform::Resources::LoadTemplate("Prefabs/Player"));
        // When the template gives no object the pointer stays null and placing is skipped, so the
        // first test can report it with its own assertion.
        player = body ? body->GetComponent<PlayerVXT>() : nullptr;
        if (player) {
            player->SetPosition(Vector3(0, 0.05f, -6), platform::Quaternion::Identity());
            player->ActiveIfAlive();
        }
    }
    // The screen size and the preference store are shared by the whole process, so they are put
    // back for the next test. This body runs before the members are destroyed, while the runtime
    // is still alive.
    ~Tour() {
        platform::Screen::Reset();
        platform::PlayerPrefs::Install(nullptr);
    }
    // Needs a player; the pointer is not checked here.
    Vector3 Position() const { return player->transform()->position(); }

    // Declared first: the runtime outlives nothing of its own.
    platform::Runtime rt{std::make_unique<platform::ManualClock>(kFrame)};
    bool loaded = false;
    std::string error;
    GameObject* world = nullptr;
    PlayerVXT* player = nullptr;
};

// One continuous run of 930 frames. Each block inside the loop fires on a single frame, and later
// blocks use values stored by earlier ones, so moving a step of the script means moving the checks
// that depend on it.
TEST(PlayerTourTest, TheTourScriptPlaysTheWholeRoadOfThePlayer) {
    Tour tour(kScript);
    ASSERT_TRUE(tour.loaded) << tour.error;
    ASSERT_NE(tour.world, nullptr);
    PlayerVXT* player = tour.player;
    ASSERT_NE(player, nullptr);
    PlayerVXT::Mover* mover = player->GetMover();
    RotatorVXT* rotator = player->Rotator();
    ASSERT_TRUE(mover && rotator);
    // The template wires the whole player: dispatch, storages, mover and rig, and the voice's model hook.
    auto* dispatch = dynamic_cast<PlayerTriggerManagerVXT*>(player->triggerManager.Get());
    ASSERT_NE(dispatch, nullptr);
    EXPECT_EQ(dispatch->player.Get(), player);
    EXPECT_EQ(dispatch->controller.Get(), mover->Controller());
    EXPECT_TRUE(player->Storage() && player->GetWorkerCollector() && player->Graphic());
    EXPECT_EQ(player->spinTimer.timeDelay, 0.8f);
    EXPECT_EQ(player->gameObject()->tag(), "Player");
    const auto pair = platform::Resources::Load<PlayerConfigDataVXT>("Configs/PlayerConfigData");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->PlayerConfigs, player->configs) << "the pair names the records the template uses";
    EXPECT_EQ(pair->ControllerConfigs, mover->configs);
    // Set before the first step; the two jumps expected at 2.2 s rest on it.
    player->DoubleJumpOn = true;  // the double-jump booster's flag

    int jumps = 0, groupEnters = 0, groupExits = 0;
    std::vector<float> landings;
    // The handlers capture the counters and the landings by reference, so the tokens are declared
    // after them and destroyed first. OnJump belongs to the class and not to one player, while
    // OnLanded is this player's own.
    std::vector<platform::EventToken> tokens;
    tokens.push_back(PlayerVXT::OnJump.Subscribe([&] { ++jumps; }));
    tokens.push_back(player->OnLanded.Subscribe([&](float v) { landings.push_back(v); }));
    GroupPlayerTriggerAreaVXT* pads = tour.world->GetComponentInChildren<GroupPlayerTriggerAreaVXT>();
    ASSERT_NE(pads, nullptr);
    tokens.push_back(pads->OnPlayerEnterGroup.Subscribe([&](PlayerVXT*) { ++groupEnters; }));
    tokens.push_back(pads->OnPlayerExitGroup.Subscribe([&](PlayerVXT*) { ++groupExits; }));
    GameObject* marker = nullptr;
    for (GameObject* child : tour.world->ChildObjects())
        if (child->name() == "Pad Marker") marker = child;
    ASSERT_NE(marker, nullptr);

    const auto jetpack = platform::Resources::Load<VehicleDataVXT>("Datas/Vehicles#Jetpack");
    ASSERT_NE(jetpack, nullptr);
    // The first three start false and are OR-ed, so one frame is enough to set them for good.
    // pivotFollowed starts true and is AND-ed, so a single frame off the follow point fails the
    // test at the end.
    bool climbedLadder = false, ladderState = false, markerShown = false, pivotFollowed = true;
    float highest = 0.0f;
    Vector3 at1s, runEnd, beforeDrag;
    float yawBeforeDrag = 0.0f;
    size_t landingsBeforeFlight = 0;
    // Counting starts at 1 and the step comes first, so in the body of frame n exactly n steps
    // have been played.
    for (int frame = 1; frame <= FrameAt(15.5); ++frame) {
        tour.rt.Step();
        const Vector3 p = tour.Position();
        // Gathered over the whole run but read at 3.0 s, so the later climb and flight cannot help
        // the double jump's check.
        highest = std::max(highest, p.y);
        climbedLadder |= mover->IsClimbingLadder;
        // The animator is only required from 0.5 s on, so the frames before that must cope with
        // null.
        if (CharacterAnimatorVXT* a = player->Animator())
            ladderState |= a->CurrentState() == AnimationState::ClimbLadder;
        markerShown |= marker->activeSelf();
        // The camera pivot stands on the player's follow point every frame.
        pivotFollowed &=
            (rotator->transform()->position() - rotator->followPoint->position()).Magnitude() < 1e-4f;

        if (frame == FrameAt(0.5)) {
            EXPECT_EQ(CharacterVoicePlayerVXT::PlayerModel(), player->Graphic()->Model());
            EXPECT_TRUE(player->IsActivated);
            EXPECT_TRUE(player->IsGrounded());
            EXPECT_NE(player->Animator(), nullptr) << "the skin in use is on once the data is in";
            // The player was placed at a height of 0.05, more than this tolerance, so it must have
            // settled onto the ground by now.
            EXPECT_NEAR((p - Vector3(0, 0, -6)).Magnitude(), 0.0f, 0.02f);
        }
        // Start of the measured stretch: frame 42 here to frame 72 at 1.2 s is 30 frames, the half
        // second used below.
        if (frame == FrameAt(0.7)) at1s = p;
        if (frame == FrameAt(1.2)) {
            // A whole half second of running at the configured speed, straight ahead (the camera looks +z).
            EXPECT_NEAR(p.z - at1s.z, player->configs->BaseMoveSpeed * 0.5f, 0.05f);
            EXPECT_NEAR(p.x, 0.0f, 0.01f);
        }
        // Where the run has ended; the landing at 3.0 s is compared with it, height included.
        if (frame == FrameAt(1.45)) runEnd = p;
        if (frame == FrameAt(2.2)) {
            EXPECT_EQ(jumps, 2) << "the second press jumps again; the third finds no jump left";
            // The player's own count agrees with the events here, but is back to 0 by 3.0 s, while
            // `jumps` keeps its total.
            EXPECT_EQ(player->JumpCount(), 2);
        }
        if (frame == FrameAt(3.0)) {
            // Counted from the first step, so settling from the start height must not report a
            // landing either.
            EXPECT_EQ(landings.size(), 1u);
            EXPECT_TRUE(player->IsGrounded());
            EXPECT_EQ(player->JumpCount(), 0);
            EXPECT_GT(highest, 3.5f) << "the double jump rose above a single one";
            EXPECT_NEAR((p - runEnd).Magnitude(), 0.0f, 0.05f) << "jumped on the spot";
        }
        if (frame == FrameAt(4.2)) {
            EXPECT_NEAR(p.x, -6.0f, 0.1f);
        }
        if (frame == FrameAt(7.0)) {
            EXPECT_TRUE(climbedLadder);
            EXPECT_TRUE(ladderState);
            EXPECT_NEAR(p.y, 3.0f, 0.05f) << "up the ladder onto the platform";
            EXPECT_GT(p.z, 5.0f);
            EXPECT_LT(p.z, 9.0f);
            EXPECT_FALSE(mover->IsClimbingLadder);
            // Taken as a baseline, so the flight checks do not depend on how many landings the
            // ladder and platform brought.
            landingsBeforeFlight = landings.size();
            // The crouch is called from the test, after this frame's step; the controller's height
            // must change within the call, without waiting for another step.
            player->SetCrouch(true);
            EXPECT_FLOAT_EQ(mover->Controller()->height, 1.1f);
        }
        if (frame == FrameAt(7.2)) {
            EXPECT_TRUE(player->isCrouching);
            player->SetCrouch(false);
            EXPECT_FLOAT_EQ(mover->Controller()->height, 1.8f);
        }
        // Given only after the crouch has ended at 7.2 s, and 1.9 s before the flight is checked.
        if (frame == FrameAt(7.4)) player->Graphic()->SetVehicle(jetpack);
        if (frame == FrameAt(9.3)) {
            EXPECT_TRUE(player->IsFlying());
            // The platform is at 3.0, so this means at least 2 units of real climb.
            EXPECT_GT(p.y, 5.0f) << "up with \"Up\"";
            EXPECT_GT(p.x, -2.5f) << "flown off the platform";
        }
        if (frame == FrameAt(9.6)) {
            EXPECT_EQ(landings.size(), landingsBeforeFlight) << "hovering is no landing";
            EXPECT_NEAR(player->flyVelocity, 0.0f, 0.5f);
            // Removed after the hover checks, which need the flight still on; the fall that
            // follows must add exactly one landing by 10.5 s.
            player->Graphic()->RemoveVehicle();
        }
        if (frame == FrameAt(10.5)) {
            EXPECT_EQ(landings.size(), landingsBeforeFlight + 1) << "fell and landed";
            EXPECT_NEAR(p.y, 0.0f, 0.02f);
        }
        if (frame == FrameAt(12.9)) {
            EXPECT_EQ(groupEnters, 1) << "two overlapping pads make one enter";
            EXPECT_EQ(groupExits, 1);
            EXPECT_TRUE(markerShown);
            EXPECT_FALSE(marker->activeSelf());
            // Read once the pads are done with and before the drag, as the base for both yaw
            // checks below.
            yawBeforeDrag = rotator->targetAngle.y;
        }
        if (frame == FrameAt(13.9)) {
            // The drag's first movement is swallowed; the second turns the view by 100 px x 0.25 degrees.
            EXPECT_NEAR(rotator->targetAngle.y - yawBeforeDrag, 25.0f, 0.01f);
            // Despite the name, this is the position after the drag has turned the view, where the
            // backward walk is measured from.
            beforeDrag = p;
        }
    }
    // Backward, relative to the turned camera.
    const Vector3 back = tour.Position() - beforeDrag;
    // From frame 834 to frame 930 is 1.6 s, yet the distance is that of one second at base speed,
    // so the player is expected to move for only about a second of it.
    EXPECT_NEAR(back.Magnitude(), player->configs->BaseMoveSpeed, 0.3f);
    // With a yaw of 0 before the drag the expected heading is 205 degrees. The numbers are
    // compared without wrapping, so both sides must stay in the same range of angles.
    EXPECT_NEAR(platform::Quaternion::LookRotation(back).YawDegrees(), yawBeforeDrag + 25.0f + 180.0f, 2.0f);
    EXPECT_TRUE(pivotFollowed);
}

TEST(PlayerTourTest, TheSameScriptAndSeedGiveTheSamePlayerAfter600Frames) {
    // Each call builds and destroys its own Tour, so the two runs never overlap and each starts
    // from a fresh seed. The result is returned by value because the player does not outlive the
    // call.
    auto run = [] {
        Tour tour(kScript);
        // Not a fatal assertion, which cannot be used in a lambda that returns a value.
        EXPECT_TRUE(tour.loaded) << tour.error;
        tour.player->DoubleJumpOn = true;
        // Ten seconds of the script. No crouch or jetpack is given here, so from 7.0 s on the path
        // need not match the first test's.
        tour.rt.Run(600);
        return std::pair{tour.Position(), tour.player->Graphic()->CurrentRotation()};
    };
    const auto [a, ra] = run();
    const auto [b, rb] = run();
    // No tolerance on purpose: any drift between the runs, however small, has to fail.
    EXPECT_EQ(a, b) << "exactly the same floats";
    EXPECT_EQ(ra.x, rb.x);
    EXPECT_EQ(ra.y, rb.y);
    EXPECT_EQ(ra.z, rb.z);
    EXPECT_EQ(ra.w, rb.w);
    // Without this, two runs in which the player never moved would also count as equal.
    EXPECT_GT((a - Vector3(0, 0, -6)).Magnitude(), 5.0f) << "the run went somewhere";
}

}  // namespace
