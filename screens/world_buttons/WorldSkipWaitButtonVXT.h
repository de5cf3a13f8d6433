#pragma once
// The skip-the-wait button of a lucky box in a slot.

#include "platform/content/TypeRegistry.h"
#include "screens/world_buttons/RandomButtonVXT.h"
#include "screens/world_buttons/WorldButtonPointVXT.h"

class WorldSkipWaitButtonVXT
    : public platform::RegisteredComponent<WorldSkipWaitButtonVXT, WorldButtonPointVXT<RandomButtonVXT>> {};
