#pragma once
// One plate of a chain: while armed it shows its effect; the player's landing or standing on it switches
// its target off (the obstacle it holds up), disarms it and arms the next plate. A plate arms only when it
// has both a target and a next plate, so the last plate of a chain never arms: a chain that is to drop N
// obstacles ends in one more plate, which stays dark. Plates stay as the chain left them until the world
// is loaded again.

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "world_objects/ground/IGroundObjectVXT.h"

class DisableObjectGroundVXT : public platform::RegisteredComponent<DisableObjectGroundVXT>,
                               public IGroundObjectVXT {
  public:
    platform::Handle<platform::GameObject> target;
    platform::Handle<DisableObjectGroundVXT> nextGround;
    platform::Handle<platform::GameObject> effect;  // shown while armed
    bool defaultActive = false;
    bool IsActivated = false;

    // Arms (or disarms) the plate; it arms only with a target and a next plate.
    void Active(bool active);
    // When armed: the target off, disarmed, the next plate armed.
    void Disable();

    void OnPlayerLanded(PlayerVXT*) override { Disable(); }
    void OnPlayerStanding(PlayerVXT*) override { Disable(); }
    bool IsSkipPlayerLanded(PlayerVXT*) override { return false; }

  protected:
    void Start() override { Active(defaultActive); }
};
