/*
 * Registers the list's row template and row parent as content fields.
 */
#include "screens/menus/ModeItemList.h"

ZOV_REGISTER_COMPONENT(ModeItemList, "ModeItemList")
    .Field("itemTemplate", &ModeItemList::itemTemplate)
    .Field("itemParent", &ModeItemList::itemParent);
