#pragma once
// What the player tells the ground it lands and stands on. The grounds (collapsing floors, springs,
// glass...) belong to the world objects, a layer above the characters, so the contract is declared here
// and the world objects' IGroundObjectVXT carries it. Implemented, through IGroundObjectVXT, by the world
// objects' grounds (CollapseGroundVXT, SpringVXT, GlassVXT and the others; not built yet).

#include "platform/core/ComponentLists.h"

class PlayerVXT;

class IPlayerGround {
  public:
    virtual ~IPlayerGround() = default;
    // The player has just landed on this ground.
    virtual void OnPlayerLanded(PlayerVXT* player) = 0;
    // Every frame the ground is under the player's ground cast.
    virtual void OnPlayerStanding(PlayerVXT* player) = 0;
    // True when the player's landing event, sound and animation are to be skipped.
    virtual bool IsSkipPlayerLanded(PlayerVXT* player) = 0;
};

ZOV_KEEP_COMPONENT_LIST(IPlayerGround);
