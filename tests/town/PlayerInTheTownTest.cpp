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
#include "economy/bots/PlayerBot.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "framework/extensions/PrefsExtension.h"
#include "framework/manager/ZOVEManager.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/input/JsonInputScript.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/RectTransform.h"
#include "play_flow/datas/VehicleDataVXT.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "play_flow/managers/WorldManagerVXT.h"
#include "screens/play/MoneyEarnedGroup.h"
#include "screens/tutorial/ButtonTutorialVXT.h"
#include "screens/world_buttons/WorldButtonVXT.h"
#include "tests/support/GameFixture.h"
#include "tests/support/Matchers.h"
#include "ui_framework/input/OnScreenButton.h"
#include "ui_framework/tutorial/ClickTutorial.h"
#include "world_objects/camera/CameraViewGroupVXT.h"
#include "world_objects/camera/CameraViewPointVXT.h"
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
    // A finger (the mouse) down on the middle of a screen element, for `frames` frames, then up.
    void Press(const platform::GameObject* node, int frames = 1) {
        const platform::Vector3 c = node->GetComponent<platform::RectTransform>()->WorldCenter();
        Frame({InputEvent::TouchDown(0, platform::Vector2(c.x, c.y))});
        for (int i = 1; i < frames; ++i) Frame();
        Frame({InputEvent::TouchUp(0)});
    }
    static void StopTheBots() {
        for (StealBot::PlayerBot* bot : platform::FindObjectsOfType<StealBot::PlayerBot>())
            bot->gameObject()->SetActive(false);
    }
    static std::shared_ptr<VehicleDataVXT> Jetpack() {
        return platform::Resources::Load<VehicleDataVXT>("Datas/Vehicles#Jetpack");
    }
    // The worker nearest the middle of the belt.
    static WorkerVXT* MiddleWorker() {
        WorkerGeneratorVXT* generator = WorkerGeneratorVXT::Ins();
        WorkerVXT* worker = nullptr;
        for (WorkerVXT* w : generator->Workers())
            if (!w->IsBought() && (!worker || std::abs(w->transform()->position().x) <
                                                  std::abs(worker->transform()->position().x)))
                worker = w;
        return worker;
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
    // The rival bots stay home: one of them could buy the very worker the player stands at.
    for (StealBot::PlayerBot* bot : platform::FindObjectsOfType<StealBot::PlayerBot>())
        bot->gameObject()->SetActive(false);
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

    // In flight E is "Up": a player rising beside the worker presses nothing.
    player->SetVehicle(Jetpack());
    ASSERT_TRUE(player->IsFlying());
    Frame({InputEvent::KeyDown(platform::Key::E)});
    Frame({InputEvent::KeyUp(platform::Key::E)});
    EXPECT_TRUE(point->playerInside) << "still at the worker";
    EXPECT_EQ(clicks, 1) << "E in flight clicks nothing";
    player->SetVehicle(nullptr);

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
    // A returning player's tour: the first-time hint at the belt, which holds the game until BUY is
    // clicked, was answered in an earlier run (the presses here click nothing).
    ButtonTutorialVXT::SetDoneFor("buy_worker");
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

TEST_F(PlayerInTheTownTest, ACameraViewTakesThePlayerForItsLengthAndGivesItBackAlsoWhenCutShort) {
    StartUp();
    ButtonTutorialVXT::SetDoneFor("collect_money");
    const VirtualCameraControllerVXT* cameras = VirtualCameraControllerVXT::Ins();
    ASSERT_NE(cameras, nullptr);
    enum class End { Played, Destroyed, WorldLeft };
    struct Case {
        const char* name;
        End end;
    };
    const Case cases[] = {{"played to its end", End::Played},
                          {"its object destroyed", End::Destroyed},
                          {"its world left", End::WorldLeft}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A one-shot view in the town, one second long, as the boss's death view is; a part of the world
        // scene, so that it goes with its world.
        platform::GameObject* go = platform::GameObject::Create("View Group");
        go->transform()->SetParent(platform::GameObject::Find("World")->transform());
        auto* group = go->AddComponent<CameraViewGroupVXT>();
        platform::GameObject* at = platform::GameObject::Create("View Point");
        at->transform()->SetParent(go->transform());
        at->transform()->SetPosition(Vector3(0, 6, 0));
        auto* point = at->AddComponent<CameraViewPointVXT>();
        point->viewTime = 1.0f;
        point->viewDistance = 8.0f;
        group->viewPoints = {platform::Handle<CameraViewPointVXT>(point)};
        Frame();
        group->View();
        Frame();
        EXPECT_FALSE(player->IsActivated) << "no input and no moving for the view's length";
        EXPECT_TRUE(cameras->IsFollowing(point->transform()));
        switch (c.end) {
            case End::Played:
                rt->Run(Frames(1.5));
                break;
            case End::Destroyed:
                rt->Run(Frames(0.3));
                platform::Destroy(go);
                Frame();
                break;
            case End::WorldLeft: {
                bool loaded = false;
                WorldLoaderVXT::Ins()->LoadWorld(WorldLoaderVXT::Ins()->currentWorld(),
                                                 [&] { loaded = true; });
                ASSERT_TRUE(rt->RunUntil([&] { return loaded; }, Frames(10.0)));
                break;
            }
        }
        EXPECT_TRUE(player->IsActivated) << "the player is given back";
        EXPECT_TRUE(cameras->IsFollowing(player->Rotator()->transform())) << "and the camera with it";
        if (c.end == End::Played) platform::Destroy(go);
        if (c.end == End::WorldLeft) {
            EXPECT_EQ(platform::GameObject::Find("View Group"), nullptr) << "it went with its world";
        }
        Frame();
    }
}

TEST_F(PlayerInTheTownTest, ANewPlayerMeetsTheClickHintAtTheBeltAndOnEnteringItsHouse) {
    StartUp();
    StopTheBots();
    auto* manager = ZOVExtension::ZOVEManager::Ins();
    auto shownHint = []() -> ClickTutorial* {
        for (ClickTutorial* hint : platform::FindObjectsOfType<ClickTutorial>())
            if (hint->IsShowing()) return hint;
        return nullptr;
    };
    WorldLoaderVXT::PlayedWorld()->SetMoney(ZOVExtension::BigNumber(1e6));

    // At the belt: the first worker the player stands at points the hint at its BUY button, and the game
    // waits until it is pressed.
    WorkerVXT* worker = MiddleWorker();
    ASSERT_NE(worker, nullptr);
    const Vector3 at = worker->transform()->position();
    player->SetPosition(Vector3(at.x + 0.8f, 0.05f, 1.7f), platform::Quaternion::Identity());
    Frame();
    const Vector3 held = worker->transform()->position();
    auto* point = worker->gameObject()->GetComponentInChildren<WorldButtonVXT>();
    ASSERT_TRUE(point && point->SpawnedFollower());
    ClickTutorial* hint = shownHint();
    ASSERT_NE(hint, nullptr) << "the hint at the belt";
    EXPECT_EQ(hint->currentButton.Get(), point->SpawnedFollower()->button.Get());
    EXPECT_TRUE(manager->IsPaused());
    rt->Run(Frames(1.0));
    EXPECT_TRUE(test_support::Near(worker->transform()->position(), held, 1e-3f)) << "the belt waits too";
    Press(hint->currentButton.Get()->gameObject());
    EXPECT_TRUE(worker->IsBought()) << "the press is the BUY button's own";
    EXPECT_EQ(shownHint(), nullptr);
    EXPECT_FALSE(manager->IsPaused());
    EXPECT_TRUE(ZOVExtension::PrefsExtension::GetBool("tutorial_done_buy_worker", false));

    // The next worker shows its button and no hint.
    player->SetPosition(Vector3(0, 0.05f, -30.0f), platform::Quaternion::Identity());
    Frame();
    WorkerVXT* next = MiddleWorker();
    ASSERT_NE(next, nullptr);
    player->SetPosition(next->transform()->position() + Vector3(0.8f, -0.25f, 1.7f),
                        platform::Quaternion::Identity());
    Frame();
    EXPECT_EQ(shownHint(), nullptr) << "once per player";

    // Into the house: the hint points at the collect of the money waiting at home.
    auto* home = WorkerHouseVXT::PlayerHouse();
    const platform::Transform* zone = home->transform()->Find("Collect Money Zone");
    ASSERT_NE(zone, nullptr);
    player->SetPosition(zone->position() + Vector3(0, 0.05f, 0), platform::Quaternion::Identity());
    Frame();
    hint = shownHint();
    ASSERT_NE(hint, nullptr) << "the hint in the house";
    const auto* group = platform::FindObjectOfType<MoneyEarnedGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(hint->currentButton.Get(), group->getMoreButton.Get());
    ads->FireLoaded(platform::AdFormat::Rewarded);
    Press(hint->currentButton.Get()->gameObject());
    EXPECT_EQ(ads->LastShownPlacement(platform::AdFormat::Rewarded), MoneyEarnedGroup::kPlacement);
    EXPECT_EQ(shownHint(), nullptr);
    EXPECT_TRUE(ZOVExtension::PrefsExtension::GetBool("tutorial_done_collect_money", false));
}

TEST_F(PlayerInTheTownTest, TheScreensActionButtonsReachEveryActionOfTheKeyboard) {
    StartUp();
    StopTheBots();
    ButtonTutorialVXT::SetDoneFor("collect_money");
    auto button = [](const char* action) -> platform::GameObject* {
        for (auto* b : platform::FindObjectsOfType<ZOVExtension::GUI::OnScreenButton>(true))
            if (b->action == action) return b->gameObject();
        return nullptr;
    };
    player->SetPosition(Vector3(-30, 0.05f, -30), platform::Quaternion::Identity());
    rt->Run(Frames(0.5));
    ASSERT_TRUE(player->IsGrounded());

    // On foot: ATTACK spins, JUMP leaves the ground.
    ASSERT_TRUE(button("Attack") && button("Attack")->activeInHierarchy());
    Press(button("Attack"), 2);
    EXPECT_TRUE(player->Animator()->IsDoingAction()) << "the spin attack";
    rt->Run(Frames(1.0));
    ASSERT_TRUE(button("Jump") && button("Jump")->activeInHierarchy());
    Press(button("Jump"), 2);
    rt->Run(Frames(0.2));
    EXPECT_FALSE(player->IsGrounded()) << "the jump";
    rt->Run(Frames(1.5));

    // In flight the group changes: UP rises and DOWN sinks.
    player->SetVehicle(Jetpack());
    Frame();
    EXPECT_FALSE(button("Attack")->activeInHierarchy());
    ASSERT_TRUE(button("Up") && button("Up")->activeInHierarchy());
    const float ground = player->transform()->position().y;
    Press(button("Up"), Frames(1.5));
    const float risen = player->transform()->position().y;
    EXPECT_GT(risen, ground + 1.0f);
    Press(button("Down"), Frames(2.0));
    EXPECT_LT(player->transform()->position().y, risen);
    player->SetVehicle(nullptr);
}

}  // namespace
