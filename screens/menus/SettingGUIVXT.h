#pragma once
// The settings popup (sound, music, vibration, sensitivity and field of view on its template). It holds one
// pause of game time from its opening to its closing, however often it is opened in between and whichever
// way it is closed; its home button leads to the restart confirmation and its worlds button to the world
// selection (ModeGUI).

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
    // The template's worlds button: it calls ClickWorlds.
    platform::Handle<platform::Button> worldsButton;

    void SetUp() override;
    void Open() override;
    void Close() override;
    // Closes, then opens the restart confirmation.
    void ClickHome();
    // Closes, then opens the world selection.
    void ClickWorlds();
    bool HoldsPause() const { return holdsPause_; }

  private:
    void ReleasePause();
    bool holdsPause_ = false;
};
