/*
 * Feeds an on-screen joystick and its hub with direct pointer calls and scripted key, stick, focus
 * and pause events, then checks the move vector the hub publishes. Pointer calls show on the
 * joystick at once, while the move value is read after Frame, which queues events and steps the
 * runtime so that the subscriber appends to sent.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "tests/framework/FrameworkFixture.h"
#include "ui_framework/input/ControlPositionJoyStick.h"

namespace {

using platform::InputEvent;
using platform::Vector2;
using ZOVExtension::GUI::JoystickPointerEvent;
using ZOVExtension::GUI::OnScreenJoystick;

class MoveInputHub : public ZOVExtension::testing::FrameworkTest {
  protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        auto s = std::make_unique<platform::ScriptedInputSource>();
        // The raw pointer is taken before the move because s is given up to the input system;
        // Frame uses it to queue events.
        script = s.get();
        platform::InputSystem::Get().SetSource(std::move(s));
        platform::GameObject* go = platform::GameObject::Create("TouchArea");
        // The object stays inactive until the hub's fields are filled, so whatever runs on
        // enabling already finds the joystick and disableWhenNotUse. The idle test relies on this:
        // it expects a hidden joystick before any frame.
        go->SetActive(false);
        joystick = go->AddComponent<OnScreenJoystick>();
        hub = go->AddComponent<ControlPositionJoyStick>();
        hub->_mJoyStick = joystick;
        hub->disableWhenNotUse = true;
        hub->JoyStickParent = platform::Rect{0, 0, 400, 300};
        tutorial = platform::GameObject::Create("Hint");
        hub->tutorial = tutorial;
        go->SetActive(true);
        token =
            ControlPositionJoyStick::OnChangeMoveInput.Subscribe([this](Vector2 v) { sent.push_back(v); });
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
    hub->OnPointerDown({{100, 100}, 1});
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(joystick->visible);
    EXPECT_FALSE(tutorial->activeSelf());
    // The parent rect has its centre at (200, 150), so a touch at (100, 100) lands at (-100, -50)
    // from it.
    EXPECT_EQ(joystick->anchoredPosition, Vector2(-100, -50));
    hub->OnDrag({{150, 100}, 1});
    Frame();
    // A drag of 50 units gives 0.5; the 100 unit drag in the focus test gives 1.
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
    // The same half deflection that read 0.5 is now sent as a full 1.
    EXPECT_EQ(sent.back(), Vector2(1, 0));
    hub->OnPointerUp({{150, 100}, 1});
    EXPECT_FALSE(joystick->visible);
    Frame();
    EXPECT_EQ(sent.back(), Vector2::Zero());
}

TEST_F(MoveInputHub, FocusLossOrPauseReleasesTheJoystick) {
    for (InputEvent leave : {InputEvent::Focus(false), InputEvent::Pause(true)}) {
        hub->OnPointerDown({{100, 100}, 1});
        hub->OnDrag({{100, 200}, 1});
        Frame();
        ASSERT_NEAR(sent.back().y, 1.0f, 1e-5f);
        Frame({leave});
        EXPECT_FALSE(joystick->IsHeld());
        Frame();
        EXPECT_EQ(sent.back(), Vector2::Zero());
        // Focus and pause are restored so that the next round starts from the normal state.
        Frame({InputEvent::Focus(true), InputEvent::Pause(false)});
    }
    // Disabling the hub releases it too.
    hub->OnPointerDown({{100, 100}, 1});
    hub->SetEnabled(false);
    EXPECT_FALSE(joystick->IsHeld());
}

}  // namespace
