/*
 * Gives the item list a distinct type to register as a record.
 */
#pragma once

#include "framework/datas/ListBaseData.h"
#include "play_flow/datas/ItemDataVXT.h"

class ListItemDataVXT : public ZOVExtension::ListBaseData<ItemDataVXT> {};
