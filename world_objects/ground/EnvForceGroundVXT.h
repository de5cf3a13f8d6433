#pragma once
// A floor that pushes what stands on it: the player's mover finds it on the collider it stands on and adds
// Force(its own position) to its velocity while it stays there. The push is constForce units/s along
// directionObject's forward, or away from the ground's centre with pushFromCenter. Without a direction
// object (and not pushing from the centre) it pushes nothing.

#include "characters/controller/IEnvForceGround.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

class EnvForceGroundVXT : public platform::RegisteredComponent<EnvForceGroundVXT>,
                          public SCharacter::IEnvForceGround {
  public:
    float constForce = 0.0f;  // units/s
    bool pushFromCenter = false;
    platform::Handle<platform::Transform> directionObject;

    // Zero at the centre itself (within 1e-5) when pushing from the centre.
    platform::Vector3 Force(const platform::Vector3& position) const override;
};
