#pragma once
// A volume that pushes the player (an updraft, a wind tunnel): on every physics step that the player's
// collider stays in its trigger, `direction`'s forward x constForce x the step's time goes into the mover's
// environment force (which the mover decays toward zero), and with removePlayerGravity the mover's fall
// speed is zeroed. Colliders without the player's mover are left alone; so is everything without a
// direction.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

class EnvironmentForceVXT : public platform::RegisteredComponent<EnvironmentForceVXT> {
  public:
    platform::Handle<platform::Transform> direction;
    float constForce = 0.0f;  // units/s added per second of staying
    bool removePlayerGravity = false;

    void OnTriggerStay(platform::Collider* other) override;
};
