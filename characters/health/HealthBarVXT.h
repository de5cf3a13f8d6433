#pragma once
// A world bar over a health: hidden until a hit, filled with the share of hit points left, hidden again at
// death.

#include "characters/health/HealthVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"

class HealthBarVXT : public platform::RegisteredComponent<HealthBarVXT> {
  public:
    platform::Handle<HealthVXT> health;
    platform::Handle<platform::Image> fillImage;  // optional
    float timeOff = 0.0f;                         // not read
    float lastTimeInteract = 0.0f;                // not read

  protected:
    void Start() override;
};
