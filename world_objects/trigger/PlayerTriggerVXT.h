#pragma once
// The base of map objects that react to the engine's own trigger contact with the player (collapsing
// floors, traps, the boss's face trigger): an entering collider tagged "Player" whose object has the player
// component calls OnPlayerEnter. Any other contact, and stays and exits, are ignored.

#include "characters/player/PlayerVXT.h"
#include "platform/core/Component.h"

class PlayerTriggerVXT : public platform::Component {
  public:
    static constexpr char kPlayerTag[] = "Player";

    virtual void OnPlayerEnter(PlayerVXT* player) = 0;

    void OnTriggerEnter(platform::Collider* other) override;
};
