#pragma once
// Shows or hides its own scene object on request; the play screen hides its camera hint through it.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"

class EntityActivatorVXT : public platform::RegisteredComponent<EntityActivatorVXT> {
  public:
    // Changes the object's own active flag only when it differs.
    void Activate(bool isActive);
};
