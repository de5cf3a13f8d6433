#pragma once
// Input for headless runs and tests: events pushed now (handed over at the next poll) or scheduled for a
// poll number, and a small text script:
//   # comment
//   <poll> key_down <Key> | key_up <Key> | button_down <Button> | button_up <Button> | stick <x> <y>
//          | touch_down <id> <x> <y> | touch_move <id> <x> <y> | touch_up <id>
//          | focus 0|1 | pause 0|1 | keyboard 0|1 | gamepad 0|1
// Polls are counted from 0 (the first poll after the source is installed).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputSource.h"

namespace platform {

class ScriptedInputSource final : public InputSource {
  public:
    void Push(const InputEvent& e) { now_.push_back(e); }
    void At(int poll, const InputEvent& e) { scheduled_[poll].push_back(e); }
    // Adds the script's events; on a bad line nothing is added and error names the line.
    bool LoadScript(std::string_view text, std::string* error = nullptr);

    void Drain(std::vector<InputEvent>& out) override;
    int polls() const { return poll_; }

  private:
    std::vector<InputEvent> now_;
    std::map<int, std::vector<InputEvent>> scheduled_;
    int poll_ = 0;
};

}  // namespace platform
