#pragma once
// The screen that stays open while the player plays: the pause and position-refresh buttons, the camera-drag
// hint, and the HUD widgets on its template (action groups, jump counter, gliding bar, money waiting at home,
// play time, jetpack and shop buttons, tester panel, boss bar; the booster buttons' group).
//
// The application manager opens it when play starts and the player opens it again after a camera view
// sequence; both find it by class name. The widgets read the player through the gameplay manager every
// time, so none of them keeps the player (or anything of a world) past a frame.

#include <string_view>

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "ui_framework/gui/BaseGUI.h"

class PlayerVXT;

class PlayGUIVXT : public platform::RegisteredComponent<PlayGUIVXT, ZOVExtension::GUI::BaseGUI> {
  public:
    static constexpr std::string_view ClassName = "PlayGUIVXT";
    static constexpr char kRefreshEvent[] = "click_refresh";

    platform::Handle<platform::Button> pauseButton;
    platform::Handle<platform::Button> refreshButton;
    // The camera-drag hint, hidden at the first drag.
    platform::Handle<platform::GameObject> cameraTutorial;
    bool isShowing = true;
    bool isStartingGame = true;  // not read
    bool isUseRotateCameraTemp = false;

    // Flips isShowing and the screen's opacity (0 when it was showing, else 1).
    void ToggleAlpha();
    // A camera drag on the touch panel: the first one hides the hint.
    void OnChangeInput(platform::Vector2 delta);
    void ClickPause();
    void ClickRefresh();

    // The player the HUD shows: the gameplay manager's player, when it is the player character; none
    // otherwise. Valid until the end of the frame.
    static PlayerVXT* Player();

  protected:
    void Start() override;
};
