#pragma once
// The defeat screen: replay, or skip for a rewarded ad.

#include <string_view>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "ui_framework/gui/BasePauseGUI.h"

class RipGUIVXT : public platform::RegisteredComponent<RipGUIVXT, ZOVExtension::GUI::BasePauseGUI> {
  public:
    static constexpr std::string_view ClassName = "RipGUIVXT";
    static constexpr char kSkipPlacement[] = "skip";

    platform::Handle<platform::Button> replayButton;
    platform::Handle<platform::Button> skipButton;

    void SetUp() override;
    // Closes, then the gameplay manager's Replay.
    void Replay();
    // A rewarded ad at "skip"; closed only when it is earned.
    void Skip();
};
