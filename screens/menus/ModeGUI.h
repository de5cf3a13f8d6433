#pragma once
// The world-selection screen (a pause screen): the data manager's world list, one row per world. The first
// opening cannot be dismissed without choosing a world (its close button is hidden); later ones can.

#include <string_view>

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "screens/menus/ModeItemList.h"
#include "ui_framework/gui/BasePauseGUI.h"

class ModeGUI : public platform::RegisteredComponent<ModeGUI, ZOVExtension::GUI::BasePauseGUI> {
  public:
    static constexpr std::string_view ClassName = "ModeGUI";

    platform::Handle<ModeItemList> itemList;
    platform::Handle<platform::GameObject> closeButton;
    // Openings so far, for the life of the screen.
    int openCount = 0;

    void Open() override;
};
