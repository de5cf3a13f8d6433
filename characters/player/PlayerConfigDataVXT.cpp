/*
 * Gives a player and its mover their tuning records by shared pointer, so they refer to the same
 * records as this pair does.
 */
#include "characters/player/PlayerConfigDataVXT.h"

#include "characters/player/PlayerVXT.h"
#include "platform/content/TypeRegistry.h"

ZOV_REGISTER_RECORD(PlayerConfigDataVXT, "PlayerConfigDataVXT")
    .Field("PlayerConfigs", &PlayerConfigDataVXT::PlayerConfigs)
    .Field("ControllerConfigs", &PlayerConfigDataVXT::ControllerConfigs);

void PlayerConfigDataVXT::SetConfigs(PlayerVXT& player) const {
    player.configs = PlayerConfigs;
    if (auto* m = player.GetMover()) m->configs = ControllerConfigs;
}
