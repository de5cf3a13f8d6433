#pragma once
// Particle systems and trails switched on and off together (vehicle exhausts, weapon swooshes).

#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

class EffectGroupVXT : public platform::RegisteredComponent<EffectGroupVXT> {
  public:
    std::vector<platform::Handle<platform::ParticleSystem>> particles;
    std::vector<platform::Handle<platform::TrailRenderer>> trails;
    bool isEmitting = false;

    // Only on a change: particles play, or stop emitting (their children too); trails emit or not.
    void SetEmitting(bool value);
};
