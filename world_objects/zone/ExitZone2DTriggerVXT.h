#pragma once
// An exit gate of a side view: the first frame the player overlaps it, the player leaves the side view
// (also when it is not in one: the free view and the base camera distance are restored either way).

#include "characters/player/PlayerVXT.h"
#include "platform/content/TypeRegistry.h"
#include "world_objects/trigger/IPlayerEnterTriggerVXT.h"

class ExitZone2DTriggerVXT : public platform::RegisteredComponent<ExitZone2DTriggerVXT>,
                             public IPlayerEnterTriggerVXT {
  public:
    void OnPlayerEnter(PlayerVXT* player) override {
        if (player) player->ExitZone2D();
    }
};
