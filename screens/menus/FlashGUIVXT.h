#pragma once
// A full-screen flash: the picture fades in, stays, runs the caller's finish, fades out and the screen
// closes. All on real time. Nothing in the game opens it yet.

#include <functional>
#include <string_view>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/ui/Image.h"
#include "ui_framework/gui/BaseGUI.h"

class FlashGUIVXT : public platform::RegisteredComponent<FlashGUIVXT, ZOVExtension::GUI::BaseGUI> {
  public:
    static constexpr std::string_view ClassName = "FlashGUIVXT";

    float timeFadeIn = 0.2f;   // seconds of real time
    float timeStay = 0.2f;     // seconds of real time
    float timeFadeOut = 0.3f;  // seconds of real time
    platform::Handle<platform::Image> fadeImage;

    // finish (may be empty) runs once, when the picture has stayed; a new Fade replaces a running one.
    void Fade(std::function<void()> finish);

  private:
    platform::SequenceHandle sequence_;
};
