#pragma once
// A list typed to skins. The game's skin list is a ListShopDataVXT; this one is kept for authoring.

#include "framework/datas/ListBaseData.h"
#include "play_flow/datas/SkinDataVXT.h"

class ListSkinDataVXT : public ZOVExtension::ListBaseData<SkinDataVXT> {};
