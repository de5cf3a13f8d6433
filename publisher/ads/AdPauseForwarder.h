#pragma once
// Tells the ads manager when the game goes to the background and comes back, from the input layer's
// focus and pause notifications. The game counts as away while it is unfocused or paused; only changes of
// that state are passed on, so losing focus and then pausing (or resuming and then regaining focus) reach
// OnApplicationPause once each way and a return shows at most one app-open ad.

#include "platform/core/Event.h"

namespace platform {
class InputSystem;
}

namespace API::Ads {

class AdPauseForwarder {
  public:
    explicit AdPauseForwarder(platform::InputSystem& input);

    bool away() const { return !focused_ || paused_; }

  private:
    void Changed(bool wasAway);
    bool focused_ = true;
    bool paused_ = false;
    platform::EventToken focusToken_;
    platform::EventToken pauseToken_;
};

}  // namespace API::Ads
