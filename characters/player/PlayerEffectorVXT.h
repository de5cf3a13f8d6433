#pragma once
// Beside the player: footsteps while it walks on the ground, and its movement particles (dust while moving
// on the ground, speed lines while sped up, the glide trail while gliding).

#include <memory>

#include "characters/effects/ParticlePlayerVXT.h"
#include "characters/player/PlayerSoundConfigVXT.h"
#include "framework/common/DelayCaller.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/render/ParticleSystem.h"

class PlayerVXT;

class PlayerEffectorVXT : public platform::RegisteredComponent<PlayerEffectorVXT> {
  public:
    std::shared_ptr<PlayerSoundConfigVXT> soundConfigs;
    platform::Handle<PlayerVXT> player;
    // One footstep at most every timeDelay seconds, walking or crouching.
    ZOVExtension::DelayCaller walkCaller;
    ZOVExtension::DelayCaller crouchCaller;
    platform::Handle<ParticlePlayerVXT> movingParticle;  // its object is active while moving on the ground
    platform::Handle<ParticlePlayerVXT> speedParticle;
    platform::Handle<platform::ParticleSystem> landParticle;  // not used
    platform::Handle<ParticlePlayerVXT> glideParticle;

  protected:
    void Update() override;

  private:
    void FootStep(const PlayerVXT& p);
};
