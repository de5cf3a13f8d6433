#pragma once
// The bomber, the trap bot that blows itself up: harmless to the player (a player in reach is only marked
// as killed), an explosion effect from the pool at its explode point and a sound, then its object is
// inactive until the next replay.

#include <memory>

#include "hostile_bots/trap/TrapBotVXT.h"
#include "platform/content/Prefab.h"

class BomberBotVXT : public platform::RegisteredComponent<BomberBotVXT, TrapBotVXT> {
  public:
    std::shared_ptr<platform::Prefab> exploreEffect;  // a pooled effect
    platform::Handle<platform::Transform> explodePoint;
    std::shared_ptr<platform::AudioClip> explosionSound;
    bool isKilled = false;

    void Kill(PlayerVXT* player) override;
    void ReachPationLimit() override;
    void Explode();
};
