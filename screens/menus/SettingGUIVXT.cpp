/*
 * Wires the two buttons in SetUp and matches each pause taken from the game manager with one
 * unpause, using the holdsPause_ flag. Open takes the pause and Close gives it back through
 * ReleasePause. Both click handlers close this popup before they open the next screen.
 */
#include "screens/menus/SettingGUIVXT.h"

#include "framework/manager/ZOVEManager.h"
#include "screens/menus/ModeGUI.h"
#include "screens/menus/RestartGameGUIPVXT.h"
#include "ui_framework/gui/GUIController.h"

ZOV_REGISTER_COMPONENT(SettingGUIVXT, "SettingGUIVXT")
    .Field("closeButtons", &SettingGUIVXT::closeButtons)
    .Field("restartButton", &SettingGUIVXT::restartButton)
    .Field("worldsButton", &SettingGUIVXT::worldsButton);

void SettingGUIVXT::SetUp() {
    BasePopupGUI::SetUp();
    if (platform::Button* home = restartButton.Get())
        home->onClick.AddListener(this, [this] { ClickHome(); });
    if (platform::Button* worlds = worldsButton.Get())
        worlds->onClick.AddListener(this, [this] { ClickWorlds(); });
}

void SettingGUIVXT::Open() {
    BasePopupGUI::Open();
    // A second opening while open takes no second pause: one close must give the game its time back.
    if (holdsPause_) return;
    holdsPause_ = true;
    ZOVExtension::ZOVEManager::Ins()->Pause();
}

void SettingGUIVXT::Close() {
    BasePopupGUI::Close();
    ReleasePause();
}

void SettingGUIVXT::ReleasePause() {
    // A Close without an Open before it, or a second Close, stops here, so UnPause never runs for
    // a pause this popup does not hold.
    if (!holdsPause_) return;
    holdsPause_ = false;
    ZOVExtension::ZOVEManager::Ins()->UnPause();
}

void SettingGUIVXT::ClickWorlds() {
    Close();
    ZOVExtension::GUI::GUIController::Ins()->Open<ModeGUI>();
}

void SettingGUIVXT::ClickHome() {
    Close();
    ZOVExtension::GUI::GUIController::Ins()->Open<RestartGameGUIPVXT>();
}
