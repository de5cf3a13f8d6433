// The player template in the game's first scene, driven by the play flow into the town: placed at its
// house, parked off the map during a world load and brought back, the camera following it and orbiting
// with a drag on the touch panel.

#include <cmath>
#include <memory>
#include <string>

#include "characters/player/PlayerVXT.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "platform/content/ContentScenes.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenTemplates.h"
#include "platform/window/UiPointerBridge.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "play_flow/managers/WorldManagerVXT.h"
#include "screens/GameScreens.h"
#include "tests/publisher/PublisherFixture.h"
#include "world_objects/camera/VirtualCameraControllerVXT.h"

namespace {

using platform::InputEvent;
using platform::Vector3;

class PlayerInTheTownTest : public API::testing::PublisherTest {
  protected:
    PlayerInTheTownTest() : PublisherTest(0.05) {
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        platform::Screen::SetSize(1280, 720);
        platform::RegisterContentScenes();
        GameScreens::RegisterBuilders();
        auto source = std::make_unique<platform::ScriptedInputSource>();
        input = source.get();
        platform::InputSystem::Get().SetSource(std::move(source));
        rt->AddSystem(std::make_unique<platform::HeadlessPointerBridge>());
        platform::EventSystem::Get();
    }
    ~PlayerInTheTownTest() override {
        platform::InputSystem::Get().SetSource(std::make_unique<platform::ScriptedInputSource>());
        platform::ScreenTemplates::Clear();
        platform::Screen::Reset();
    }

    // The first scene, then the start-up until play has begun in the town.
    void StartUp() {
        ASSERT_TRUE(rt->LoadScene("Main"));
        player = platform::FindObjectOfType<PlayerVXT>(true);
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(rt->RunUntil([] { return AppManagerVXT::Ins()->IsInitialized(); }, 20 * 20));
        ASSERT_NE(WorldLoaderVXT::Ins()->currentWorld(), nullptr);
    }
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const InputEvent& e : events) input->Push(e);
        rt->Step();
    }
    static void ExpectNear(const Vector3& a, const Vector3& b, float within) {
        EXPECT_NEAR(a.x, b.x, within);
        EXPECT_NEAR(a.y, b.y, within);
        EXPECT_NEAR(a.z, b.z, within);
    }

    platform::ScriptedInputSource* input = nullptr;
    PlayerVXT* player = nullptr;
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
    ExpectNear(player->transform()->position(), house->StartPoint()->position(), 0.15f);
    const VirtualCameraControllerVXT* cameras = VirtualCameraControllerVXT::Ins();
    ASSERT_NE(cameras, nullptr);
    EXPECT_TRUE(cameras->IsFollowing(player->Rotator()->transform())) << "the camera rig follows the player";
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
            ExpectNear(player->transform()->position(), gameplay->PlayerHouse()->StartPoint()->position(),
                       1e-3f);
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
    ExpectNear(player->transform()->position(), house->StartPoint()->position(), 0.15f);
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
    ExpectNear(rotator->transform()->position(), player->transform()->Find("Camera Follow Point")->position(),
               1e-3f);
    EXPECT_NEAR(rotator->transform()->eulerAngles().y, rotator->targetAngle.y, 1.0f)
        << "and the pivot followed";
}

}  // namespace
