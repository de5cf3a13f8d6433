/*
 * Pushes scripted events into the input system, steps the runtime one frame at a time and checks
 * what actions, keys, touches and focus report after the step. The queries describe the latest
 * frame, so each block of expectations belongs to the step just before it. Keys, stick and fingers
 * keep their state between steps of a test, which makes the order of the frames part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {
namespace {

class InputTest : public RuntimeTest {
  protected:
    // The base class has already built the runtime, and the member initialisers have run, so input
    // is bound before the source is handed over.
    InputTest() {
        auto s = std::make_unique<ScriptedInputSource>();
        // Taken before the move, because s is null afterwards. The input system owns the source;
        // script only points at it.
        script = s.get();
        input.SetSource(std::move(s));
    }
    // Queues the events first, so that the step that follows polls them. With no events it is a
    // plain step, in which held keys stay held.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const auto& e : events) script->Push(e);
        rt.Step();
    }
    InputSystem& input = InputSystem::Get();
    ScriptedInputSource* script = nullptr;
};

TEST_F(InputTest, ButtonActionsAreHeldAndPressedForOneFrame) {
    InputAction* jump = input.FindAction("Jump");
    ASSERT_NE(jump, nullptr);
    for (const char* name : {"Down", "Up", "Attack", "Move"})
        EXPECT_NE(input.FindAction(name), nullptr) << name;
    EXPECT_EQ(input.FindAction("Fly"), nullptr);
    Frame({InputEvent::KeyDown(Key::Space)});
    EXPECT_TRUE(jump->IsPressed());
    EXPECT_TRUE(jump->WasPressedThisFrame());
    EXPECT_TRUE(input.GetKeyDown(Key::Space));
    Frame();
    EXPECT_TRUE(jump->IsPressed());
    EXPECT_FALSE(jump->WasPressedThisFrame());
    EXPECT_TRUE(input.GetKey(Key::Space));
    // The gamepad binding keeps it held after the key goes up.
    Frame({InputEvent::ButtonDown(GamepadButton::South), InputEvent::KeyUp(Key::Space)});
    EXPECT_TRUE(jump->IsPressed());
    // The action passed from Space to South without a gap, so no new press is reported, although
    // the key itself reports its release.
    EXPECT_FALSE(jump->WasPressedThisFrame());
    EXPECT_TRUE(input.GetKeyUp(Key::Space));
    // The release is reported once the last binding that held the action goes up.
    Frame({InputEvent::ButtonUp(GamepadButton::South)});
    EXPECT_TRUE(jump->WasReleasedThisFrame());
}

TEST_F(InputTest, PressAndReleaseWithinOneFrameIsStillSeen) {
    InputAction* attack = input.FindAction("Attack");
    // Both halves of a key tap and of a touch arrive in one poll. The press must win this frame;
    // the touch shows Began now, Ended on the next frame, and is gone on the one after.
    Frame({InputEvent::KeyDown(Key::F), InputEvent::KeyUp(Key::F), InputEvent::TouchDown(0, {5, 5}),
           InputEvent::TouchUp(0)});
    EXPECT_TRUE(attack->WasPressedThisFrame());
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    Frame();
    EXPECT_FALSE(attack->IsPressed());
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, MoveReadsKeysNormalisedAndTheStickPastItsDeadZone) {
    InputAction* move = input.FindAction("Move");
    struct Case {
        std::vector<Key> keys;
        Vector2 stick;
        Vector2 expected;
    };
    // One over the square root of two: W and D together give (1, 1), which is scaled back to
    // length 1 so that diagonals are no faster.
    const float d = 0.70710678f;
    // Past the dead zone the stick is stretched to fill the whole range: (0.6 - 0.2) / (1 - 0.2) =
    // 0.5, and a full push still reads 1.
    const Case cases[] = {
        {{}, {0, 0}, {0, 0}},
        {{Key::W}, {0, 0}, {0, 1}},
        {{Key::W, Key::D}, {0, 0}, {d, d}},
        {{Key::W, Key::S}, {0, 0}, {0, 0}},
        {{Key::LeftArrow}, {0, 0}, {-1, 0}},
        {{}, {0.1f, 0.1f}, {0, 0}},  // inside the 0.2 dead zone
        {{}, {0.6f, 0}, {0.5f, 0}},  // rescaled past the dead zone
        {{}, {0, -1}, {0, -1}},
        {{Key::D}, {0, -1}, {1, 0}},  // keys win over the stick
    };
    for (const Case& c : cases) {
        // The cases share one input system, so each first sets the stick and releases all keys.
        // Otherwise W from one case would still be down in the next.
        std::vector<InputEvent> events{InputEvent::Stick(c.stick)};
        for (int k = 0; k < static_cast<int>(Key::Count); ++k)
            events.push_back(InputEvent::KeyUp(static_cast<Key>(k)));
        // Pushed after the releases, since a key-up that came later would undo the press.
        for (Key k : c.keys) events.push_back(InputEvent::KeyDown(k));
        for (const auto& e : events) script->Push(e);
        rt.Step();
        const Vector2 v = move->ReadVector2();
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f)
            << c.keys.size() << " keys, stick " << c.stick.x << "," << c.stick.y;
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
    }
}

TEST_F(InputTest, TouchesCarryIdsPhasesAndPositions) {
    Frame({InputEvent::TouchDown(0, {10, 20}), InputEvent::TouchDown(2, {50, 60})});
    ASSERT_EQ(input.touchCount(), 2);
    // GetTouch takes a position in the list, not a finger id: finger 2 sits at index 1.
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(1).fingerId, 2);
    Frame({InputEvent::TouchMove(0, {15, 20})});
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous frame's position: (15, 20) - (10, 20) = (5, 0).
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(5, 0));
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
    Frame({InputEvent::TouchUp(2),
           InputEvent::TouchMove(7, {1, 1})});  // a move of an unknown finger is dropped
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
    // TouchUp carries no position, so the ended touch keeps its last known one.
    EXPECT_EQ(input.GetTouch(1).position, Vector2(50, 60));
}

TEST_F(InputTest, FocusLossReleasesEverythingAndNotifies) {
    std::vector<std::string> notes;
    // The handlers write to notes by reference; it is declared before the tokens and so is
    // destroyed after them.
    EventToken f = input.focusChanged.Subscribe([&](bool has) { notes.push_back(has ? "focus" : "blur"); });
    EventToken p =
        input.pauseChanged.Subscribe([&](bool paused) { notes.push_back(paused ? "pause" : "resume"); });
    Frame({InputEvent::KeyDown(Key::W), InputEvent::TouchDown(0, {1, 1}), InputEvent::Stick({1, 0})});
    Frame({InputEvent::Focus(false), InputEvent::Pause(true)});
    EXPECT_FALSE(input.hasFocus());
    EXPECT_TRUE(input.isPaused());
    // No key-up or centred stick was pushed: losing focus and pausing clears them.
    EXPECT_FALSE(input.GetKey(Key::W));
    EXPECT_EQ(input.FindAction("Move")->ReadVector2(), Vector2::Zero());
    ASSERT_EQ(input.touchCount(), 1);
    // A touch cut off this way ends as Canceled, not Ended, and stays listed for that one frame.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    // The repeated Focus(false) changes nothing and adds no second "blur"; the other two notify in
    // the order they were pushed.
    Frame({InputEvent::Focus(false), InputEvent::Pause(false), InputEvent::Focus(true)});
    EXPECT_EQ(notes, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, ScheduledEventsComeAtTheirPoll) {
    // A jump on the third poll.
    script->At(0, InputEvent::KeyboardPresent(true));
    // Polls count from 0 and each Step makes one, so index 2 is seen by the third Step below.
    script->At(2, InputEvent::KeyDown(Key::Space));
    script->At(3, InputEvent::KeyUp(Key::Space));
    script->At(3, InputEvent::TouchDown(0, Vector2(10.5f, 20)));
    rt.Step();
    EXPECT_TRUE(input.keyboardPresent());
    rt.Step();
    EXPECT_FALSE(input.GetKey(Key::Space));
    rt.Step();
    EXPECT_TRUE(input.FindAction("Jump")->WasPressedThisFrame());
    rt.Step();
    EXPECT_FALSE(input.GetKey(Key::Space));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(10.5f, 20));
}

}  // namespace
}  // namespace platform::testing
