#pragma once
// The world list of the world-selection screen: one pooled ModeItem per world.

#include "platform/content/TypeRegistry.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "screens/menus/ModeItem.h"
#include "ui_framework/list/ListItemView.h"

class ModeItemList
    : public platform::RegisteredComponent<ModeItemList,
                                           ZOVExtension::GUI::ListItemView<ModeItem, WorldDataVXT>> {};
