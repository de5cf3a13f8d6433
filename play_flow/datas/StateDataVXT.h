#pragma once
// A lockable game state with nothing of its own beyond the locked-feature flags.

#include "framework/datas/LockedFeatureData.h"

class StateDataVXT : public ZOVExtension::LockedFeatureData {};
