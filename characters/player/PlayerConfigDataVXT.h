#pragma once
// A pair of tunings for one player: its own and its mover's. Nothing calls SetConfigs; scenes reference
// the two records directly.

#include <memory>

#include "characters/controller/SCharacterControllerConfigVXT.h"
#include "characters/player/PlayerConfigVXT.h"
#include "platform/content/ScriptableObject.h"

class PlayerVXT;

class PlayerConfigDataVXT : public platform::ScriptableObject {
  public:
    std::shared_ptr<PlayerConfigVXT> PlayerConfigs;
    std::shared_ptr<SCharacter::SCharacterControllerConfigVXT> ControllerConfigs;

    // The first into the player, the second into its mover (when it has one).
    void SetConfigs(PlayerVXT& player) const;
};
