#pragma once
// The settings popup (sound, music, vibration, sensitivity and field of view on its template). It holds one
// pause of game time from its opening to its closing, however often it is opened in between and whichever
// way it is closed; its home button leads to the restart confirmation.

#include <string_view>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "ui_framework/gui/BasePopupGUI.h"

class SettingGUIVXT : public platform::RegisteredComponent<SettingGUIVXT, ZOVExtension::GUI::BasePopupGUI> {
  public:
    static constexpr std::string_view ClassName = "SettingGUIVXT";

    // The template's home button: it calls ClickHome (content cannot bind a listener, so set-up does).
    platform::Handle<platform::Button> restartButton;

    void SetUp() override;
    void Open() override;
    void Close() override;
    // Closes, then opens the restart confirmation.
    void ClickHome();
    bool HoldsPause() const { return holdsPause_; }

  private:
    void ReleasePause();
    bool holdsPause_ = false;
};
