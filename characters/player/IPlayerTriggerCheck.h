#pragma once
// The player's once-a-frame trigger dispatch. The dispatch and the objects it calls belong to the world
// objects, a layer above the characters, so the player reaches it through this interface, which the
// world objects' trigger manager implements.

class IPlayerTriggerCheck {
  public:
    virtual ~IPlayerTriggerCheck() = default;
    virtual void Check() = 0;
};
