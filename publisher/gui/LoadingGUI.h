#pragma once
// The start-up cover. Its bar fills over the longest time the start-up app-open ad may take (the ads
// manager's MaxTimeLoadAOAInStart + 1 s, real time) and ends early, with an endLoadTime refill, once the
// app-open decision is done. Then it waits for the opener's condition, turns the banner on and closes; the
// close callback (the opener's start of play) runs at the start of the close. The end step runs once.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/gui/BaseGUI.h"

namespace API {

class LoadingGUI : public ZOVExtension::GUI::BaseGUI {
  public:
    static constexpr std::string_view ClassName = "LoadingGUI";

    platform::Handle<platform::Image> loadImage;  // the bar (fill amount)
    float endLoadTime = 1.0f;                     // seconds of the final fill after the app-open decision
    bool waitRemoteConfig = false;                // the early end also waits for the remote fetch
    platform::TweenHandle loadTween;
    std::function<bool()> Wait;  // the opener's condition before closing
    bool needWait = false;
    bool loadEnded = false;
    // A line under the bar for a start-up that cannot go on (hidden until there is one); may be none.
    platform::Handle<platform::Text> messageText;

    void Open() override;
    // Stores the opener's condition (an empty one means none) and returns the screen for chaining.
    LoadingGUI* SetWait(std::function<bool()> wait);

    void StartLoad();
    // Refills the bar from where it stands to amount over time seconds of real time, linear; then finish.
    void Load(float time, float amount, std::function<void()> finish);
    bool CheckEnd() const;
    void WaitEndLoad();
    // Shows line on messageText and activates it; logged instead when there is no text to show it on.
    void ShowMessage(const std::string& line);

  private:
    platform::Routine IEWaitAOA();
    platform::Routine IEEndLoad();
};

}  // namespace API
