#pragma once
// The base of the things the player can use (doors, map buttons, attackable objects, boxes). The player's
// trigger dispatch lists those it touches; whether one can be used now is its `interactable` flag.

#include "platform/core/Component.h"

class PlayerVXT;

class InteractableObjectVXT : public platform::Component {
  public:
    bool interactable = true;

    // The object's own reaction to being used by the player.
    virtual void BeInteract(PlayerVXT* player) = 0;
    // Puts the object in its used (true) or fresh (false) state at load.
    virtual void Init(bool startState) = 0;
};

ZOV_KEEP_COMPONENT_LIST(InteractableObjectVXT);
