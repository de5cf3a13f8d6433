/*
 * Splits spawning over two steps: Awake instantiates the world template before the player and
 * keeps a handle to the player, then Start moves that player to the start point before activating
 * it.
 */
#include "apps/game/BootPlayerSpawn.h"

#include "platform/content/Instantiate.h"
#include "platform/core/Log.h"

namespace game {

ZOV_REGISTER_COMPONENT(BootPlayerSpawn, "BootPlayerSpawn")
    .Field("worldTemplate", &BootPlayerSpawn::worldTemplate)
    .Field("playerTemplate", &BootPlayerSpawn::playerTemplate)
    .Field("startPoint", &BootPlayerSpawn::startPoint);

void BootPlayerSpawn::Awake() {
    if (worldTemplate) platform::Instantiate(worldTemplate);
    platform::GameObject* go = playerTemplate ? platform::Instantiate(playerTemplate) : nullptr;
    player = go ? go->GetComponent<PlayerVXT>() : nullptr;
    if (!player) platform::Log::Error("BootPlayerSpawn: the player template has no player");
}

void BootPlayerSpawn::Start() {
    // Null when Awake found no player, which it has already logged.
    PlayerVXT* p = player.Get();
    if (!p) return;
    p->SetPosition(startPoint.Get());
    p->ActiveIfAlive();
}

}  // namespace game
