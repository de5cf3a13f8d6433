#pragma once
// Input for headless runs and tests: events pushed now (handed over at the next poll) or scheduled for a
// poll number, counted from 0 (the first poll after the source is installed). Input scripts are JSON files
// (JsonInputScript.h), which schedule their steps here.

#include <map>
#include <vector>

#include "platform/input/InputSource.h"

namespace platform {

class ScriptedInputSource final : public InputSource {
  public:
    void Push(const InputEvent& e) { now_.push_back(e); }
    void At(int poll, const InputEvent& e) { scheduled_[poll].push_back(e); }

    void Drain(std::vector<InputEvent>& out) override;
    int polls() const { return poll_; }

  private:
    std::vector<InputEvent> now_;
    std::map<int, std::vector<InputEvent>> scheduled_;
    int poll_ = 0;
};

}  // namespace platform
