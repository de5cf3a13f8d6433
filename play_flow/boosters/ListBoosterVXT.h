#pragma once
// The booster records in order.

#include "framework/datas/ListBaseData.h"
#include "play_flow/boosters/BoosterVXT.h"

class ListBoosterVXT : public ZOVExtension::ListBaseData<BoosterVXT> {};
