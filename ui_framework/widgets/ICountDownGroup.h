#pragma once
// What the owner of a countdown (a lucky box's information bar on a worker) asks of it. The countdown
// group is a widget of the game screens, above its owners in the economy, so it implements this and the
// owner's field refers to its component.

#include <functional>

namespace ZOVExtension::GUI {

class ICountDownGroup {
  public:
    // Counts `time` seconds of game time down to 0, then calls finish (may be empty); a new countdown
    // replaces the running one.
    virtual void CountDown(float time, std::function<void()> finish) = 0;
    // Ends the running countdown where it is; its finish never runs.
    virtual void StopCountDown() = 0;

  protected:
    ~ICountDownGroup() = default;
};

}  // namespace ZOVExtension::GUI
