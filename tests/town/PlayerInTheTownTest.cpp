// The player template in the game's first scene, driven by the play flow into the town: placed at its
// house, parked off the map during a world load and brought back, the camera following it and orbiting
// with a drag on the touch panel, the buy button over a conveyor worker while the player stands at it, and
// the town's input script (tests/town/input/TownTour.json, the one CI replays in the game) played from
// the start of play.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "characters/player/PlayerVXT.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/JsonInputScript.h"
#include "platform/input/ScriptedInputSource.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "play_flow/managers/WorldManagerVXT.h"
#include "screens/world_buttons/WorldButtonVXT.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Matchers.h"
#include "world_objects/camera/VirtualCameraControllerVXT.h"

namespace {

using platform::InputEvent;
using platform::Vector3;

class PlayerInTheTownTest : public test_support::GameTest {
  protected:
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& e : events) input->Push(e);
        rt->Step();
    }
};

TEST_F(PlayerInTheTownTest, StartUpPutsThePlayerAtItsHouseWithTheCameraOnIt) {
    StartUp();
    GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    // The scene refers to the placed template's object; the play flow finds the player on it.
    EXPECT_EQ(gameplay->Player(), static_cast<IPlayFlowPlayer*>(player));
    EXPECT_EQ(player->transform()->parent(), gameplay->transform())
        << "under the persistent gameplay manager";
    EXPECT_EQ(player->gameObject()->SceneId(), platform::Runtime::kPersistentScene);

    auto* house = dynamic_cast<WorkerHouseVXT*>(gameplay->PlayerHouse());
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->Type(), HouseType::Player);
    ASSERT_NE(house->StartPoint(), nullptr);
    rt->Run(20);
    EXPECT_TRUE(player->IsActivated);
    EXPECT_TRUE(player->IsGrounded()) << "standing on the town's ground";
    EXPECT_TRUE(test_support::Near(player->transform()->position(), house->StartPoint()->position(), 0.15f));
    const VirtualCameraControllerVXT* cameras = VirtualCameraControllerVXT::Ins();
    ASSERT_NE(cameras, nullptr);
    EXPECT_TRUE(cameras->IsFollowing(player->Rotator()->transform())) << "the camera rig follows the player";

    // Entering play (again, as after a restart) switches the player on.
    player->Deactive();
    AppManagerVXT::Ins()->Play();
    EXPECT_TRUE(player->IsActivated);
}

TEST_F(PlayerInTheTownTest, AWorldLoadParksThePlayerOffTheMapAndBringsItBackToAHouse) {
    StartUp();
    GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    player->isInZone2D = true;  // as a side-view zone of the old world leaves it
    bool finished = false;
    loader->LoadWorld(loader->currentWorld(), [&] { finished = true; });

    // Parked at once, switched off, and it stays there until the new world's houses are handed out; then
    // it waits at its new house, still switched off, until the load ends.
    const platform::Handle<WorldManagerVXT> oldWorld(gameplay->RoomManager());
    int frames = 0, parkedFrames = 0;
    while (loader->IsLoading() && frames < 200) {
        SCOPED_TRACE("frame " + std::to_string(frames));
        EXPECT_FALSE(player->IsActivated);
        EXPECT_EQ(player->transform()->parent(), gameplay->transform());
        const WorldManagerVXT* world = gameplay->RoomManager();
        if (!world || world == oldWorld.Get()) {
            EXPECT_EQ(player->transform()->position(), WorldLoaderVXT::kParkPosition);
            EXPECT_FALSE(player->GetMover()->Controller()->enabled());
            ++parkedFrames;
        } else {
            EXPECT_TRUE(test_support::Near(player->transform()->position(),
                                           gameplay->PlayerHouse()->StartPoint()->position(), 1e-3f));
        }
        if (HasFailure()) break;
        rt->Step();
        ++frames;
    }
    ASSERT_TRUE(finished);
    EXPECT_GE(parkedFrames, 20) << "parked through the first second of real time, before the scene loads";
    EXPECT_GT(frames, parkedFrames) << "and placed at the new house before the load ends";

    EXPECT_TRUE(player->IsActivated);
    EXPECT_TRUE(player->GetMover()->Controller()->enabled());
    EXPECT_FALSE(player->isInZone2D) << "the state is reset after the load";
    auto* house = dynamic_cast<WorkerHouseVXT*>(gameplay->PlayerHouse());
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->gameObject()->SceneId(), platform::GameObject::Find("World")->SceneId())
        << "a house of the new scene";
    rt->Run(20);
    EXPECT_TRUE(player->IsGrounded());
    EXPECT_TRUE(test_support::Near(player->transform()->position(), house->StartPoint()->position(), 0.15f));
}

TEST_F(PlayerInTheTownTest, ADragOnTheTouchPanelOrbitsTheCameraAroundThePlayer) {
    StartUp();
    RotatorVXT* rotator = player->Rotator();
    ASSERT_NE(rotator, nullptr);
    rt->Run(20);
    const float yaw = rotator->targetAngle.y;
    // The right half of the screen is the touch panel's (the left is the joystick's).
    Frame({InputEvent::TouchDown(0, {1000, 360})});
    for (float x = 1010; x <= 1100; x += 10) Frame({InputEvent::TouchMove(0, {x, 360})});
    Frame({InputEvent::TouchUp(0)});
    EXPECT_GT(std::abs(rotator->targetAngle.y - yaw), 5.0f) << "the drag turned the camera's yaw";
    rt->Run(40);
    EXPECT_TRUE(test_support::Near(rotator->transform()->position(),
                                   player->transform()->Find("Camera Follow Point")->position(), 1e-3f));
    EXPECT_NEAR(rotator->transform()->eulerAngles().y, rotator->targetAngle.y, 1.0f)
        << "and the pivot followed";
}

TEST_F(PlayerInTheTownTest, AConveyorWorkerShowsItsBuyButtonWhileThePlayerStandsAtItAndEClicksIt) {
    StartUp();
    WorkerGeneratorVXT* generator = WorkerGeneratorVXT::Ins();
    ASSERT_TRUE(generator && !generator->Workers().empty());
    // The worker nearest the middle of the belt, with the player just ahead of it beside the belt.
    WorkerVXT* worker = generator->Workers().front();
    for (WorkerVXT* w : generator->Workers())
        if (std::abs(w->transform()->position().x) < std::abs(worker->transform()->position().x)) worker = w;
    auto* point = worker->gameObject()->GetComponentInChildren<WorldButtonVXT>();
    ASSERT_NE(point, nullptr);
    ASSERT_EQ(worker->BuyButton(), static_cast<ZOVExtension::GUI::IWorldButtonPoint*>(point));
    int clicks = 0;
    point->SetOnClickEvent([&] { ++clicks; });
    EXPECT_EQ(point->SpawnedFollower(), nullptr) << "no button while the player is away";

    const Vector3 at = worker->transform()->position();
    player->SetPosition(Vector3(at.x + 0.8f, 0.05f, 1.7f), platform::Quaternion::Identity());
    Frame();
    Frame();
    FollowTransformButtonVXT* button = point->SpawnedFollower();
    ASSERT_NE(button, nullptr) << "the buy button shows while the player stands at the worker";
    EXPECT_TRUE(button->gameObject()->activeInHierarchy());

    Frame({InputEvent::KeyboardPresent(true), InputEvent::KeyDown(platform::Key::E)});
    Frame({InputEvent::KeyUp(platform::Key::E)});
    EXPECT_EQ(clicks, 1) << "E clicks the button of the worker the player stands at";
    EXPECT_FALSE(worker->IsBought()) << "the click buys nothing yet";
    EXPECT_TRUE(worker->IsOnConveyor());

    player->SetPosition(Vector3(at.x, 0.05f, 8.0f), platform::Quaternion::Identity());
    Frame();
    Frame();
    EXPECT_EQ(point->SpawnedFollower(), nullptr) << "gone once the player has left";
    Frame({InputEvent::KeyDown(platform::Key::E)});
    Frame({InputEvent::KeyUp(platform::Key::E)});
    EXPECT_EQ(clicks, 1) << "E does nothing away from the worker";
}

TEST_F(PlayerInTheTownTest, TheTownScriptWalksToTheBeltPressesEAtAWorkerAndTurnsTheCamera) {
    StartUp();
    // Installed now: in the game play begins about two seconds after the boot, and the script's first step
    // comes later than that, so from here the same steps play out.
    auto source = std::make_unique<platform::ScriptedInputSource>();
    std::string error;
    ASSERT_TRUE(platform::JsonInputScript::LoadFile(
        std::string(ZOV_CONTENT_DIR) + "/../tests/town/input/TownTour.json", platform::InputSystem::Get(),
        0.05, *source, &error))
        << error;
    platform::InputSystem::Get().SetSource(std::move(source));

    int clicks = 0, framesWithAButton = 0;
    const float yaw = player->Rotator()->targetAngle.y;
    float nearestToTheBelt = 100.0f;
    for (int frame = 0; frame < 12 * 20; ++frame) {
        rt->Step();
        bool shown = false;
        for (WorldButtonVXT* point : platform::FindObjectsOfType<WorldButtonVXT>()) {
            point->SetOnClickEvent([&] { ++clicks; });
            shown = shown || point->SpawnedFollower();
        }
        framesWithAButton += shown ? 1 : 0;
        nearestToTheBelt = std::min(nearestToTheBelt, std::abs(player->transform()->position().z));
    }
    EXPECT_LT(nearestToTheBelt, 2.2f) << "the player walked up to the belt";
    EXPECT_GT(framesWithAButton, 0) << "a worker's buy button showed while the player stood at it";
    EXPECT_GE(clicks, 1) << "one of the presses of E clicked it";
    for (WorkerVXT* worker : WorkerGeneratorVXT::Ins()->Workers()) EXPECT_FALSE(worker->IsBought());
    EXPECT_GT(std::abs(player->Rotator()->targetAngle.y - yaw), 5.0f) << "the drag turned the camera";
    EXPECT_TRUE(player->IsGrounded());
}

}  // namespace
