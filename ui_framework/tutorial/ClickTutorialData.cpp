/*
 * Registers the layout of a tutorial step and the list of steps as value types, with field names
 * equal to the member names.
 */
#include "ui_framework/tutorial/ClickTutorialData.h"

#include "platform/content/TypeRegistry.h"
#include "ui_framework/tutorial/ListClickTutorialData.h"

ZOV_REGISTER_VALUE(ClickTutorialData)
    .Field("AnchoredPosition", &ClickTutorialData::AnchoredPosition)
    .Field("AnchorMin", &ClickTutorialData::AnchorMin)
    .Field("AnchorMax", &ClickTutorialData::AnchorMax)
    .Field("SizeDelta", &ClickTutorialData::SizeDelta);
ZOV_REGISTER_VALUE(ListClickTutorialData).Field("Steps", &ListClickTutorialData::Steps);
