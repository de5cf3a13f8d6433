#pragma once
// Going to another world the way a person does, through the input layer only: a tap on the play screen's
// pause button, a tap on the settings' Worlds button, taps on the world selection's page buttons until the
// world's page shows, a tap on its row, then the load. Driven one frame at a time (BeforeFrame before each
// frame), so a soak's scripted player and a test share it. A screen that does not come, or a load that does
// not end, gives the travel up after half a minute, closing the settings and the world selection if they are
// still open.

#include <string>

#include "platform/math/Vector2.h"

namespace platform {
class ScriptedInputSource;
}

namespace soak {

class WorldTravel {
  public:
    WorldTravel(platform::ScriptedInputSource& input, std::string worldId);

    // Pushes this frame's input; frameSeconds is the length of a frame of real time.
    void BeforeFrame(double frameSeconds);
    // The world is loaded and played (or the travel was given up).
    bool Done() const { return step_ == Step::Arrived || step_ == Step::GaveUp; }
    bool Arrived() const { return step_ == Step::Arrived; }
    const std::string& WorldId() const { return worldId_; }

  private:
    enum class Step { Pause, Worlds, Row, Load, Arrived, GaveUp };
    void Tap(platform::Vector2 at);
    // The screen point of the step's button, when it can be tapped now (a page button sets paging_).
    bool Target(platform::Vector2& at);

    platform::ScriptedInputSource& input_;
    std::string worldId_;
    Step step_ = Step::Pause;
    double age_ = 0.0;        // seconds of real time in this travel
    double stepAge_ = 0.0;    // in this step
    bool touchHeld_ = false;  // a tap's finger, lifted the next frame
    bool paging_ = false;     // the tap is a page step, not the step's own button
};

}  // namespace soak
