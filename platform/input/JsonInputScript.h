#pragma once
// Input scripts in JSON, for headless runs and tests: timed presses of the named actions, the move value
// and the mouse (touch 0), scheduled on a scripted input source so that a run and a test can replay the
// same sequence.
//
//   {"steps": [
//     {"frame": 0,   "move": [0, 1]},                        // the "Move" value from now on ([0, 0] stops)
//     {"time": 1.5,  "press": ["Jump"]},                     // down this frame, up the next
//     {"time": 2,    "hold": ["Up"]},                        // down until released
//     {"time": 3,    "release": ["Up"]},
//     {"time": 4,    "touch": "down", "position": [900, 360]},  // the mouse as touch 0, screen pixels
//     {"time": 4.1,  "touch": "move", "position": [960, 360]},  //   from the bottom-left corner
//     {"time": 4.5,  "touch": "up"}
//   ]}
//
// A step names either its "frame" (0 is the first frame after the script is installed) or its "time" in
// seconds (rounded to the nearest frame of the given frame length), and any of "move", "press", "hold",
// "release" and "touch". Actions are "Jump", "Down", "Up" and "Attack", pressed through their first key.
// The move value goes in as the gamepad stick: past its dead zone the game reads its direction. Steps of
// one frame keep their order in the file. A keyboard is present from frame 0, as on the desktop.

#include <string>
#include <string_view>

namespace platform {

class InputSystem;
class ScriptedInputSource;

class JsonInputScript {
  public:
    // Schedules the script's events on source. On an error nothing is scheduled and error names the step.
    static bool Load(std::string_view json, const InputSystem& input, double frameSeconds,
                     ScriptedInputSource& source, std::string* error = nullptr);
    // The same from a file; a file that cannot be read is an error too.
    static bool LoadFile(const std::string& path, const InputSystem& input, double frameSeconds,
                         ScriptedInputSource& source, std::string* error = nullptr);
};

}  // namespace platform
