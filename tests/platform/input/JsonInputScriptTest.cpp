/*
 * Loads JSON input scripts into a scripted source, then plays them through the runtime and records
 * on which frames the input system sees each action and touch. Loading checks and schedules the
 * steps up front; their effects appear only as rt.Step polls the source. Broken scripts are
 * checked for their message and for leaving no trace in the schedule.
 */
#include "platform/input/JsonInputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputSource.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {
namespace {

class JsonInputScriptTest : public RuntimeTest {
  protected:
    JsonInputScriptTest() {
        auto s = std::make_unique<ScriptedInputSource>();
        // Kept for Load, which schedules into the source after ownership has passed to the input
        // system.
        script = s.get();
        input.SetSource(std::move(s));
    }
    // The frame length matches the fixture's manual clock, so a step given in seconds lands on the
    // frame that a Step call reaches at that time. The error text is optional.
    bool Load(const std::string& json, std::string* error = nullptr) {
        return JsonInputScript::Load(json, input, 1.0 / 60.0, *script, error);
    }
    InputSystem& input = InputSystem::Get();
    ScriptedInputSource* script = nullptr;
};

TEST_F(JsonInputScriptTest, StepsLandOnTheirFramesInFileOrder) {
    // Times become frames at 60 a second: 0.05 s is frame 3 and 0.15 s is frame 9. Steps by time
    // and by frame can be mixed in one list.
    ASSERT_TRUE(Load(R"({"steps": [
        {"frame": 0, "move": [0, 1]},
        {"time": 0.05, "press": ["Jump"]},
        {"frame": 5, "hold": ["Up", "Attack"]},
        {"frame": 7, "release": ["Up"], "move": [0, 0]},
        {"time": 0.15, "touch": "down", "position": [100, 50]},
        {"frame": 10, "touch": "move", "position": [130, 60]},
        {"frame": 11, "touch": "up"}]})"));
    InputAction* jump = input.FindAction("Jump");
    InputAction* up = input.FindAction("Up");
    InputAction* attack = input.FindAction("Attack");
    InputAction* move = input.FindAction("Move");
    std::vector<int> jumpFrames, upFrames, moveFrames, touchFrames;
    Vector2 lastDelta;
    for (int frame = 0; frame < 14; ++frame) {
        rt.Step();
        if (frame == 0) {
            EXPECT_TRUE(input.keyboardPresent()) << "a script plays a desktop's keyboard";
        }
        if (jump->IsPressed()) jumpFrames.push_back(frame);
        if (up->IsPressed()) upFrames.push_back(frame);
        // A "move" stays in force until another replaces it, so the one at frame 0 reads up to
        // frame 6 and the (0, 0) at frame 7 ends it.
        if (move->ReadVector2().y > 0.99f) moveFrames.push_back(frame);
        if (input.touchCount() > 0) {
            touchFrames.push_back(frame);
            // Sampled only while the touch is moving, so the frame in which it ends cannot
            // overwrite the delta: (130, 60) - (100, 50) = (30, 10).
            if (input.GetTouch(0).phase == TouchPhase::Moved) lastDelta = input.GetTouch(0).deltaPosition;
        }
    }
    EXPECT_EQ(jumpFrames, std::vector<int>{3}) << "time 0.05 s is frame 3; a press lasts one frame";
    // The release at frame 7 already counts on that frame, so 6 is the last one held. Attack came
    // from the same "hold" but is not named in the release.
    EXPECT_EQ(upFrames, (std::vector<int>{5, 6}));
    EXPECT_TRUE(attack->IsPressed()) << "held until released";
    EXPECT_EQ(moveFrames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // The touch is still listed on frame 11, in its ended phase, and has gone by frame 12.
    EXPECT_EQ(touchFrames, (std::vector<int>{9, 10, 11})) << "down, moved, ended (touch 0 is the mouse)";
    EXPECT_EQ(lastDelta, Vector2(30, 10));
}

TEST_F(JsonInputScriptTest, ABadScriptSchedulesNothingAndNamesTheStep) {
    struct Case {
        const char* json;
        // A fragment to be found in the message, not the whole text.
        const char* error;
    };
    // The far-ahead times go through the same conversion to frames: 1666667 s is 100000020 frames.
    // 1e300 s would not fit any 64-bit integer, so the size has to be judged before the value is
    // converted to one.
    const Case cases[] = {
        {"{", "not valid JSON"},
        {R"({"moves": []})", "\"steps\" list"},
        {R"({"steps": [{"move": [1, 0]}]})", "steps[0]: give either \"frame\" or \"time\""},
        {R"({"steps": [{"frame": 1, "time": 1, "move": [1, 0]}]})", "either"},
        {R"({"steps": [{"frame": -1, "move": [1, 0]}]})", "whole number >= 0"},
        {R"({"steps": [{"frame": 1.5, "move": [1, 0]}]})", "whole number >= 0"},
        {R"({"steps": [{"time": -2, "move": [1, 0]}]})", "seconds >= 0"},
        {R"({"steps": [{"frame": 0, "move": [1, 0]}, {"frame": 2, "move": [1]}]})",
         "steps[1]: \"move\" is [x, y]"},
        {R"({"steps": [{"frame": 0, "press": ["Fly"]}]})", "unknown action"},
        {R"({"steps": [{"frame": 0, "hold": ["Move"]}]})", "unknown action"},
        {R"({"steps": [{"frame": 0, "press": "Jump"}]})", "list of action names"},
        {R"({"steps": [{"frame": 0, "touch": "down"}]})", "\"position\""},
        {R"({"steps": [{"frame": 0, "touch": "wiggle", "position": [1, 1]}]})", "\"touch\" is"},
        {R"({"steps": [{"frame": 0}]})", "does nothing"},
        // Steps past the last frame, whatever their size: none may wrap onto an early frame.
        {R"({"steps": [{"frame": 0, "move": [1, 0]}, {"frame": 100000001, "move": [0, 0]}]})",
         "steps[1]: the step lies too far ahead"},
        {R"({"steps": [{"frame": 18446744073709551615, "move": [1, 0]}]})",
         "steps[0]: the step lies too far"},
        {R"({"steps": [{"time": 1666667, "move": [1, 0]}]})", "steps[0]: the step lies too far ahead"},
        {R"({"steps": [{"time": 1e18, "move": [1, 0]}]})", "steps[0]: the step lies too far ahead"},
        {R"({"steps": [{"time": 1e300, "move": [1, 0]}]})", "steps[0]: the step lies too far ahead"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Load(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " gave: " << error;
    }
    // The rejected scripts all went to the same source. Several had a valid "move" at frame 0, and
    // a move persists, so had one been scheduled it would still show after five frames.
    rt.Run(5);
    EXPECT_FALSE(input.FindAction("Jump")->IsPressed());
    EXPECT_EQ(input.FindAction("Move")->ReadVector2(), Vector2::Zero()) << "the good first step was not kept";

    std::string error;
    // A file that cannot be read fails in the same way as bad content: false, with the reason in
    // error.
    EXPECT_FALSE(JsonInputScript::LoadFile("/nonexistent/script.json", input, 1.0 / 60.0, *script, &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace platform::testing
