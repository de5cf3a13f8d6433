#pragma once
// Stand-in for the gameplay manager in the first scene until it arrives: builds the test world and the
// player from their templates, puts the player on the start point and activates it, as the play flow will.

#include <memory>

#include "characters/player/PlayerVXT.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"

namespace game {

class BootPlayerSpawn : public platform::RegisteredComponent<BootPlayerSpawn> {
  public:
    std::shared_ptr<platform::Prefab> worldTemplate;
    std::shared_ptr<platform::Prefab> playerTemplate;
    platform::Handle<platform::Transform> startPoint;

    PlayerVXT* Player() const { return player.Get(); }

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Handle<PlayerVXT> player;
};

}  // namespace game
