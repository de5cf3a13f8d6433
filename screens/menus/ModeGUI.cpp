/*
 * Shows the data manager's worlds at each opening and counts openings to decide whether the close
 * button appears.
 */
#include "screens/menus/ModeGUI.h"

#include "play_flow/managers/DataManagerVXT.h"

ZOV_REGISTER_COMPONENT(ModeGUI, "ModeGUI")
    .Field("closeButtons", &ModeGUI::closeButtons)
    .Field("itemList", &ModeGUI::itemList)
    .Field("pager", &ModeGUI::pager)
    .Field("closeButton", &ModeGUI::closeButton);

void ModeGUI::Open() {
    BasePauseGUI::Open();
    const DataManagerVXT* data = DataManagerVXT::Ins();
    if (ModeItemList* list = itemList.Get(); list && data && data->Worlds())
        list->Display(data->Worlds()->Datas);
    if (ZOVExtension::GUI::ScrollSnapRect* pages = pager.Get()) pages->ResetPage();
    // Read before the increment: 0 on the first opening hides the button, 1 on the second shows
    // it.
    if (platform::GameObject* close = closeButton.Get()) close->SetActive(openCount > 0);
    ++openCount;
}
