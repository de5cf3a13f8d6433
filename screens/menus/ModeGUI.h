#pragma once
// The world-selection screen (a pause screen): the data manager's world list, one page per world in a
// pager with previous / next buttons and a "page/count" text. The first opening cannot be dismissed
// without choosing a world (its close button is hidden); later ones can.

#include <string_view>

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "screens/menus/ModeItemList.h"
#include "ui_framework/gui/BasePauseGUI.h"
#include "ui_framework/scroll/ScrollSnapRect.h"

class ModeGUI : public platform::RegisteredComponent<ModeGUI, ZOVExtension::GUI::BasePauseGUI> {
  public:
    static constexpr std::string_view ClassName = "ModeGUI";

    platform::Handle<ModeItemList> itemList;
    // Pages the list's rows; laid out again at every opening, from the first world.
    platform::Handle<ZOVExtension::GUI::ScrollSnapRect> pager;
    platform::Handle<platform::GameObject> closeButton;
    // Openings so far, for the life of the screen.
    int openCount = 0;

    void Open() override;
};
