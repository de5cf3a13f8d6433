#pragma once
// A spike trap: the player running into it sets off its sound and an optional pooled effect (at the player
// or at the trap). It does not harm the player. With disappearAfterAffect it goes after the first contact
// and comes back on every replay.
//
// Lifecycle: from its first frame it listens to the gameplay manager's replay, also while it is gone.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "world_objects/trigger/PlayerTriggerVXT.h"

class TrapVXT : public platform::RegisteredComponent<TrapVXT, PlayerTriggerVXT> {
  public:
    std::shared_ptr<platform::Prefab> effect;  // optional
    std::shared_ptr<platform::AudioClip> effectSound;
    bool spawnEffectAtPlayer = false;
    bool disappearAfterAffect = false;

    void OnPlayerEnter(PlayerVXT* player) override { KillPlayer(player); }
    void KillPlayer(PlayerVXT* player);
    void OnPlayerRevive();

  protected:
    void Start() override;
};
