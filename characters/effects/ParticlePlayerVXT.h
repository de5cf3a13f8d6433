#pragma once
// Plays one particle system while IsPlaying is set (the player's speed and glide particles).

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/render/ParticleSystem.h"

class ParticlePlayerVXT : public platform::RegisteredComponent<ParticlePlayerVXT> {
  public:
    platform::Handle<platform::ParticleSystem> particle;
    // The wish; the frame step applies it.
    bool IsPlaying = false;
    // The state applied.
    bool isPlaying = false;

  protected:
    void Update() override;
};
