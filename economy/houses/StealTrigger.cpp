/*
 * Passes the standing player's collector to the linked house if that house is the player's; an
 * empty collector is turned away by Steal itself.
 */
#include "economy/houses/StealTrigger.h"

#include "characters/player/PlayerVXT.h"
#include "economy/houses/WorkerHouseVXT.h"

ZOV_REGISTER_COMPONENT(StealTrigger, "StealTrigger").Field("workerHouse", &StealTrigger::workerHouse);

void StealTrigger::OnPlayerStay(PlayerVXT* player) {
    WorkerHouseVXT* house = workerHouse.Get();
    if (!player || !house || house->Type() != HouseType::Player) return;
    house->Steal(player->GetWorkerCollector(), kCharacterId);
}
