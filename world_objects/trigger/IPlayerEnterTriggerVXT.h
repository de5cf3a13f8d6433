#pragma once
// Called by the player's trigger dispatch in the first frame the player overlaps the object.

#include "platform/core/ComponentLists.h"

class PlayerVXT;

class IPlayerEnterTriggerVXT {
  public:
    virtual ~IPlayerEnterTriggerVXT() = default;
    virtual void OnPlayerEnter(PlayerVXT* player) = 0;
};

ZOV_KEEP_COMPONENT_LIST(IPlayerEnterTriggerVXT);
