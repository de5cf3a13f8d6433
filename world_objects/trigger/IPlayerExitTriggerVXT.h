#pragma once
// Called by the player's trigger dispatch in the first frame after the player stopped overlapping the
// object (never on an object that has been destroyed).

#include "platform/core/ComponentLists.h"

class PlayerVXT;

class IPlayerExitTriggerVXT {
  public:
    virtual ~IPlayerExitTriggerVXT() = default;
    virtual void OnPlayerExit(PlayerVXT* player) = 0;
};

ZOV_KEEP_COMPONENT_LIST(IPlayerExitTriggerVXT);
