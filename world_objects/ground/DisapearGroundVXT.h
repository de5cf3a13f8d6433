#pragma once
// A floor that vanishes under the player for good (until the world is loaded again): the first landing or
// standing plays its sound, spawns its pooled effect where it stands and switches its own object off. It
// acts once: a landing and a standing in the same frame give one sound and one effect. It hides the
// player's landing effects.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "world_objects/ground/IGroundObjectVXT.h"

class DisapearGroundVXT : public platform::RegisteredComponent<DisapearGroundVXT>, public IGroundObjectVXT {
  public:
    std::shared_ptr<platform::Prefab> disapearEffect;
    std::shared_ptr<platform::AudioClip> sound;

    void OnPlayerLanded(PlayerVXT*) override { Disappear(); }
    void OnPlayerStanding(PlayerVXT*) override { Disappear(); }
    bool IsSkipPlayerLanded(PlayerVXT*) override { return true; }

  private:
    void Disappear();
};
