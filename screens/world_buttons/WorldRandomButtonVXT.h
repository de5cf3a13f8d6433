#pragma once
// The lucky-box button of a slot: opens a ready box.

#include "platform/content/TypeRegistry.h"
#include "screens/world_buttons/RandomButtonVXT.h"
#include "screens/world_buttons/WorldButtonPointVXT.h"

class WorldRandomButtonVXT
    : public platform::RegisteredComponent<WorldRandomButtonVXT, WorldButtonPointVXT<RandomButtonVXT>> {};
