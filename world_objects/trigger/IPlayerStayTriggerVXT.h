#pragma once
// Called by the player's trigger dispatch in every frame the player overlaps the object.

#include "platform/core/ComponentLists.h"

class PlayerVXT;

class IPlayerStayTriggerVXT {
  public:
    virtual ~IPlayerStayTriggerVXT() = default;
    virtual void OnPlayerStay(PlayerVXT* player) = 0;
};

ZOV_KEEP_COMPONENT_LIST(IPlayerStayTriggerVXT);
