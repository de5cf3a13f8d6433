#include "screens/widgets/CameraKeys.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "screens/widgets/UITouchPanelVXT.h"
#include "tests/framework/FrameworkFixture.h"

namespace {

using platform::InputEvent;
using platform::Key;
using platform::Vector2;

class CameraKeysTest : public ZOVExtension::testing::FrameworkTest {
  protected:
    CameraKeysTest() {
        auto source = std::make_unique<platform::ScriptedInputSource>();
        script = source.get();
        platform::InputSystem::Get().SetSource(std::move(source));
        platform::GameObject::Create("Touch Panel")->AddComponent<CameraKeys>();
        token = UITouchPanelVXT::OnChangeInput.Subscribe([this](Vector2 d) {
            turned += d;
            ++drags;
        });
    }
    // Frames with the events pushed before the first; returns the drag they added up to.
    Vector2 Frames(int count, std::initializer_list<InputEvent> events = {}) {
        for (const auto& e : events) script->Push(e);
        turned = {};
        for (int i = 0; i < count; ++i) rt.Step();
        return turned;
    }

    platform::ScriptedInputSource* script = nullptr;
    platform::EventToken token;
    Vector2 turned;
    int drags = 0;
};

TEST_F(CameraKeysTest, TurnKeysDragAtTheirSpeedForAsLongAsTheyAreHeld) {
    // One second of X: the drag of keyTurnSpeed pixels to the right; Z the same to the left; both cancel.
    EXPECT_NEAR(Frames(60, {InputEvent::KeyDown(Key::X)}).x, 480.0f, 1e-2f);
    EXPECT_NEAR(Frames(30, {InputEvent::KeyUp(Key::X), InputEvent::KeyDown(Key::Z)}).x, -240.0f, 1e-2f);
    EXPECT_NEAR(Frames(10, {InputEvent::KeyDown(Key::X)}).x, 0.0f, 1e-4f);
    Frames(1, {InputEvent::KeyUp(Key::X), InputEvent::KeyUp(Key::Z)});
    drags = 0;
    EXPECT_EQ(Frames(20), Vector2());
    EXPECT_EQ(drags, 0);  // nothing is sent while nothing turns
}

TEST_F(CameraKeysTest, RightMouseDragTurnsByTheMovementOnlyWhileHeld) {
    // Moving without the button turns nothing.
    EXPECT_EQ(Frames(1, {InputEvent::MouseMove({100, 100})}), Vector2());
    EXPECT_EQ(Frames(1, {InputEvent::MouseMove({300, 120})}), Vector2());
    // The press frame does not turn by the pointer's jump from where it was last seen.
    EXPECT_EQ(Frames(1, {InputEvent::MouseMove({600, 400}), InputEvent::KeyDown(Key::MouseRight)}),
              Vector2());
    EXPECT_EQ(Frames(1, {InputEvent::MouseMove({640, 390})}), Vector2(40, -10));
    EXPECT_EQ(Frames(1, {InputEvent::MouseMove({630, 400})}), Vector2(-10, 10));
    EXPECT_EQ(Frames(1, {InputEvent::KeyUp(Key::MouseRight), InputEvent::MouseMove({700, 400})}), Vector2());
}

}  // namespace
