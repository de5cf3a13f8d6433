#pragma once
// Plays a particle system and the ones below it when open (when closed with reverse); otherwise stops
// their emission and lets the living particles age out.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/render/ParticleSystem.h"
#include "world_objects/toggler/BaseToggler.h"

class ParticleToggler : public platform::RegisteredComponent<ParticleToggler, BaseToggler> {
  public:
    platform::Handle<platform::ParticleSystem> particle;
    bool reverse = false;

    void SetState(bool isOpen) override;
    void Open(std::function<void()> finish) override;
    void Close(std::function<void()> finish) override;
};
