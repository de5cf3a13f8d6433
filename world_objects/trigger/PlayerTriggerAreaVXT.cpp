/*
 * Relays the dispatch's calls to event subscribers and keeps the player in a handle between enter
 * and exit.
 */
#include "world_objects/trigger/PlayerTriggerAreaVXT.h"

ZOV_REGISTER_COMPONENT(PlayerTriggerAreaVXT, "PlayerTriggerAreaVXT");

void PlayerTriggerAreaVXT::OnPlayerEnter(PlayerVXT* player) {
    OnPlayerEnterEvent.Invoke(player);
    stayingPlayer_ = player;
}

void PlayerTriggerAreaVXT::OnPlayerExit(PlayerVXT* player) {
    OnPlayerExitEvent.Invoke(player);
    stayingPlayer_.Reset();
}
