#pragma once
// A deadly stream: like the trap floor it only hides the player's landing effects (event, sound,
// animation) unless the player uses the shield.

#include "characters/player/PlayerVXT.h"
#include "platform/content/TypeRegistry.h"
#include "world_objects/ground/IGroundObjectVXT.h"

class DeadlyStreamVXT : public platform::RegisteredComponent<DeadlyStreamVXT>, public IGroundObjectVXT {
  public:
    void OnPlayerLanded(PlayerVXT*) override {}
    void OnPlayerStanding(PlayerVXT*) override {}
    bool IsSkipPlayerLanded(PlayerVXT* player) override { return !(player && player->IsUsingShield); }
};
