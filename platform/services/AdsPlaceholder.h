#pragma once
// The desktop stand-in's on-screen ad, as a small state machine that knows nothing of the UI model: an
// interstitial or app-open ad with a close button, a rewarded ad whose close button appears once its
// countdown has run out and granted the reward, and a banner strip. A UI adapter reads it each frame and
// forwards the player's taps to Close() and Click().

#include <functional>

namespace platform {

class AdsPlaceholder {
  public:
    enum class Screen { None, Interstitial, Rewarded, AppOpen };

    struct Handlers {
        std::function<void()> rewarded;  // rewarded screen: the countdown ran out
        std::function<void()> clicked;
        std::function<void()> closed;
    };

    static constexpr double kMaxCountdownSeconds = 600.0;

    // Opens a full-screen ad, replacing nothing: a second open while one is up is refused (false). The
    // rewarded countdown is held to [0, kMaxCountdownSeconds]; one that is not a finite number is 0.
    bool Open(Screen screen, double countdownSeconds, Handlers handlers);
    // Advances the countdown by real seconds.
    void Update(double realDelta);
    // The close button; refused while a rewarded countdown is running.
    bool Close();
    void Click();

    Screen screen() const { return screen_; }
    bool CanClose() const { return screen_ != Screen::None && countdown_ <= 0.0; }
    double CountdownLeft() const { return countdown_ > 0.0 ? countdown_ : 0.0; }

    bool bannerVisible = false;

  private:
    Screen screen_ = Screen::None;
    double countdown_ = 0.0;
    Handlers handlers_;
};

}  // namespace platform
