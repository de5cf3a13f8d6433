#pragma once
// A one-shot spring: landing on it springs the player, spawns its pooled explosion where it stands and
// switches its own object off; walking into it only springs. It comes back when the player revives (it
// listens from its first frame).

#include <memory>

#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "world_objects/ground/SpringVXT.h"

class SpringBombVXT : public platform::RegisteredComponent<SpringBombVXT, SpringVXT> {
  public:
    std::shared_ptr<platform::Prefab> explosionTemplate;

    void OnPlayerLanded(PlayerVXT* player) override;

  protected:
    void Start() override;
};
