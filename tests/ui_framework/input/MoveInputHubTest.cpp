#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UIFactory.h"
#include "tests/framework/FrameworkFixture.h"
#include "ui_framework/input/ControlPositionJoyStick.h"
#include "ui_framework/input/JoystickView.h"

namespace {

using platform::InputEvent;
using platform::Vector2;
using ZOVExtension::GUI::OnScreenJoystick;

class MoveInputHub : public ZOVExtension::testing::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        auto s = std::make_unique<platform::ScriptedInputSource>();
        script = s.get();
        platform::InputSystem::Get().SetSource(std::move(s));
        // A touch area over the whole 400 x 300 screen: its rectangle's origin is the screen's centre.
        platform::Screen::SetSize(400, 300);
        platform::GameObject* go =
            platform::UIFactory::CreateFullNode("TouchArea", platform::UIFactory::CreateCanvas("Hud"));
        go->SetActive(false);
        joystick = go->AddComponent<OnScreenJoystick>();
        hub = go->AddComponent<ControlPositionJoyStick>();
        hub->_mJoyStick = joystick;
        hub->disableWhenNotUse = true;
        tutorial = platform::GameObject::Create("Hint");
        hub->tutorial = tutorial;
        go->SetActive(true);
        token =
            ControlPositionJoyStick::OnChangeMoveInput.Subscribe([this](Vector2 v) { sent.push_back(v); });
    }
    void TearDown() override {
        platform::Screen::Reset();
        FrameworkTest::TearDown();
    }
    // A pointer event as the UI event system hands it over.
    static platform::PointerEventData& Pointer(Vector2 position, int id) {
        static platform::PointerEventData e;
        e = platform::PointerEventData{};
        e.position = position;
        e.pointerId = id;
        return e;
    }
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const auto& e : events) script->Push(e);
        rt.Step();
    }
    platform::ScriptedInputSource* script = nullptr;
    OnScreenJoystick* joystick = nullptr;
    ControlPositionJoyStick* hub = nullptr;
    platform::GameObject* tutorial = nullptr;
    std::vector<Vector2> sent;
    platform::EventToken token;
};

TEST_F(MoveInputHub, SendsZeroEveryFrameWhenIdle) {
    EXPECT_FALSE(joystick->visible);  // hidden while unused
    Frame();
    Frame();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], Vector2::Zero());
    EXPECT_EQ(sent[1], Vector2::Zero());
}

TEST_F(MoveInputHub, JoystickGivesGradedValuesAndMoveInputWins) {
    int touches = 0;
    platform::EventToken t = ControlPositionJoyStick::OnStartTouch.Subscribe([&] { ++touches; });
    hub->OnPointerDown(Pointer({100, 100}, 1));
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(joystick->visible);
    EXPECT_FALSE(tutorial->activeSelf());
    EXPECT_EQ(joystick->anchoredPosition, Vector2(-100, -50));
    hub->OnDrag(Pointer({150, 100}, 1));
    Frame();
    EXPECT_NEAR(sent.back().x, 0.5f, 1e-5f);
    // A key at the same time: its unit vector is sent.
    Frame({InputEvent::KeyDown(platform::Key::W)});
    EXPECT_EQ(sent.back(), Vector2(0, 1));
    // A small stick value past the dead zone is normalised and also wins.
    Frame({InputEvent::KeyUp(platform::Key::W), InputEvent::Stick({0.25f, 0})});
    EXPECT_EQ(sent.back(), Vector2(1, 0));
    Frame({InputEvent::Stick({0, 0})});
    EXPECT_NEAR(sent.back().x, 0.5f, 1e-5f);
    joystick->snapX = true;
    Frame();
    EXPECT_EQ(sent.back(), Vector2(1, 0));
    hub->OnPointerUp(Pointer({150, 100}, 1));
    EXPECT_FALSE(joystick->visible);
    Frame();
    EXPECT_EQ(sent.back(), Vector2::Zero());
}

TEST_F(MoveInputHub, FocusLossOrPauseReleasesTheJoystick) {
    for (InputEvent leave : {InputEvent::Focus(false), InputEvent::Pause(true)}) {
        hub->OnPointerDown(Pointer({100, 100}, 1));
        hub->OnDrag(Pointer({100, 200}, 1));
        Frame();
        ASSERT_NEAR(sent.back().y, 1.0f, 1e-5f);
        Frame({leave});
        EXPECT_FALSE(joystick->IsHeld());
        Frame();
        EXPECT_EQ(sent.back(), Vector2::Zero());
        Frame({InputEvent::Focus(true), InputEvent::Pause(false)});
    }
    // Disabling the hub releases it too.
    hub->OnPointerDown(Pointer({100, 100}, 1));
    hub->SetEnabled(false);
    EXPECT_FALSE(joystick->IsHeld());
}

// The hub on a touch area of the UI model: real pointer events from the event system drive it, and the
// view places the base and handle where the joystick is.
TEST_F(MoveInputHub, EventSystemPointersDriveTheJoystickAndTheViewFollows) {
    platform::Screen::SetSize(800, 600);
    hub->gameObject()->SetActive(false);  // only the hub under test sends move values
    platform::GameObject* canvas = platform::UIFactory::CreateCanvas("Controls");
    platform::GameObject* area = platform::UIFactory::CreateFullNode("TouchArea", canvas);
    area->AddComponent<platform::Image>()->SetColor(platform::Color::Clear());
    auto* stick = area->AddComponent<OnScreenJoystick>();
    auto* areaHub = area->AddComponent<ControlPositionJoyStick>();
    areaHub->SetMainJoyStick(stick);
    areaHub->disableWhenNotUse = true;
    stick->Show(false);
    auto* view = ZOVExtension::GUI::JoystickView::Build(area, stick);
    platform::GameObject* base = view->baseNode.Get()->gameObject();
    EXPECT_FALSE(base->activeSelf());

    auto& events = platform::EventSystem::Get();
    events.PointerDown({200, 150}, 0);
    EXPECT_TRUE(stick->IsHeld());
    events.PointerMove({200, 260}, 0);  // past the drag threshold: a drag of 110 px up, capped at the range
    Frame();
    EXPECT_NEAR(sent.back().y, 1.0f, 1e-5f);
    EXPECT_TRUE(base->activeSelf());
    EXPECT_EQ(view->baseNode.Get()->anchoredPosition(), Vector2(-200, -150));
    EXPECT_EQ(view->handleNode.Get()->anchoredPosition(), Vector2(0, stick->handleRange));

    events.PointerUp({200, 260}, 0);
    EXPECT_FALSE(stick->IsHeld());
    Frame();
    EXPECT_EQ(sent.back(), Vector2::Zero());
    EXPECT_FALSE(base->activeSelf());
}

// The hub finds its own rectangle and maps the finger into it, so the joystick base lands under the finger
// whatever the canvas: scaled (canvas units are 2 pixels), laid out for a camera, or standing in the world
// and seen through its camera. The handle follows the finger in canvas units too.
TEST_F(MoveInputHub, JoystickLandsUnderTheFingerOnScaledCameraAndWorldCanvases) {
    hub->gameObject()->SetActive(false);
    platform::Screen::SetSize(800, 600);
    auto touchArea = [](platform::GameObject* canvas) {
        platform::GameObject* area = platform::UIFactory::CreateFullNode("Area", canvas);
        auto* stick = area->AddComponent<OnScreenJoystick>();
        auto* areaHub = area->AddComponent<ControlPositionJoyStick>();
        areaHub->SetMainJoyStick(stick);
        return areaHub;
    };
    auto place = [](ControlPositionJoyStick* h, Vector2 screen) {
        h->OnPointerDown(Pointer(screen, 1));
        return h->_mJoyStick.Get()->anchoredPosition;
    };

    platform::GameObject* scaled = platform::UIFactory::CreateCanvas("Scaled");
    scaled->AddComponent<platform::CanvasScaler>()->scaleFactor = 2.0f;
    ControlPositionJoyStick* scaledHub = touchArea(scaled);
    EXPECT_EQ(scaledHub->JoyStickParent.Get(), scaledHub->GetComponent<platform::RectTransform>());
    EXPECT_EQ(place(scaledHub, {200, 150}), Vector2(-100, -75)) << "(200, 150) px from the centre, in units";
    OnScreenJoystick* stick = scaledHub->_mJoyStick.Get();
    scaledHub->OnDrag(Pointer({300, 150}, 1));  // 100 px = 50 units: half the handle range
    EXPECT_NEAR(stick->Input().x, 0.5f, 1e-5f);

    platform::GameObject* cameraGo = platform::GameObject::Create("Main Camera");
    cameraGo->SetTag("MainCamera");
    platform::Camera* camera = cameraGo->AddComponent<platform::Camera>();
    platform::GameObject* forCamera =
        platform::UIFactory::CreateCanvas("ForCamera", platform::RenderMode::ScreenSpaceCamera);
    forCamera->GetComponent<platform::Canvas>()->worldCamera = camera;
    ControlPositionJoyStick* cameraHub = touchArea(forCamera);
    EXPECT_EQ(cameraHub->_mCamera.Get(), camera);
    EXPECT_EQ(place(cameraHub, {600, 450}), Vector2(200, 150));

    // A world canvas 10 units in front of the camera, 800 x 600 units at a hundredth of a unit each.
    platform::GameObject* world =
        platform::UIFactory::CreateCanvas("World", platform::RenderMode::WorldSpace);
    world->transform()->SetPosition({0, 0, 10});
    world->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    world->GetComponent<platform::RectTransform>()->SetSizeDelta({800, 600});
    ControlPositionJoyStick* worldHub = touchArea(world);
    const auto* area = worldHub->JoyStickParent.Get();
    const platform::Vector3 target = area->WorldMatrix().MultiplyPoint3x4({120, -80, 0});
    const platform::Vector3 screen = camera->WorldToScreenPoint(target);
    const Vector2 local = place(worldHub, {screen.x, screen.y});
    EXPECT_NEAR(local.x, 120.0f, 0.5f);
    EXPECT_NEAR(local.y, -80.0f, 0.5f);
}

}  // namespace
