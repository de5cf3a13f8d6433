#pragma once
// The state of a dead police bot: it does nothing, and nothing leads out of it.

#include "framework/common/BaseState.h"

class PoliceBotVXT;

class PoliceIdleStateVXT : public ZOVExtension::BaseState<PoliceBotVXT> {};
