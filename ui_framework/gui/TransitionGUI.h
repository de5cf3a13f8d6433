#pragma once
// A full-screen curtain on real time: fades in over timeOpen, holds timeWait, fades out over timeClose, with
// a callback at each stage. Starting a new transition restarts from a clear curtain; callbacks not yet run
// are kept for the new one unless replaced.

#include "framework/common/Singleton.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "ui_framework/gui/TransitionSettings.h"

namespace ZOVExtension::GUI {

class TransitionGUI : public Singleton<TransitionGUI> {
  public:
    float timeOpen = 0.5f;   // seconds of real time
    float timeWait = 0.25f;  // seconds of real time
    float timeClose = 0.5f;  // seconds of real time
    platform::Handle<platform::Image> curtain;

    bool IsShowing() const { return isShowing_; }
    // Stops a running transition, starts a new one and returns its settings to fill. The reference stays
    // valid while the screen lives.
    TransitionSettings& ShowTransition();

  protected:
    void Start() override;

  private:
    platform::Routine IETransition();
    void Fade(float to, float duration);
    static void Run(std::function<void()>& callback);

    TransitionSettings settings;
    bool isShowing_ = false;
    platform::RoutineHandle routine_;
    platform::TweenHandle fade_;
};

}  // namespace ZOVExtension::GUI
