#pragma once
// A trap floor: it does nothing by itself but hides the player's landing effects (event, sound, animation)
// unless the player uses the shield.

#include "characters/player/PlayerVXT.h"
#include "platform/content/TypeRegistry.h"
#include "world_objects/ground/IGroundObjectVXT.h"

class TrapGroundVXT : public platform::RegisteredComponent<TrapGroundVXT>, public IGroundObjectVXT {
  public:
    void OnPlayerLanded(PlayerVXT*) override {}
    void OnPlayerStanding(PlayerVXT*) override {}
    bool IsSkipPlayerLanded(PlayerVXT* player) override { return !(player && player->IsUsingShield); }
};
