#pragma once
// The plain world button: buy a worker on the conveyor, steal a rival's worker, unlock a slot.

#include "platform/content/TypeRegistry.h"
#include "screens/world_buttons/FollowTransformButtonVXT.h"
#include "screens/world_buttons/WorldButtonPointVXT.h"

class WorldButtonVXT
    : public platform::RegisteredComponent<WorldButtonVXT, WorldButtonPointVXT<FollowTransformButtonVXT>> {};
