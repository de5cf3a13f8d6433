/*
 * Answers the player's contact with sound and effect, then may hide its own object until a replay.
 * OnPlayerEnter leads to KillPlayer and the replay event to OnPlayerRevive; the two share just the
 * disappearAfterAffect flag.
 */
#include "world_objects/hazard/TrapVXT.h"

#include "platform/core/GameObject.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "world_objects/ground/GroundEffects.h"

ZOV_REGISTER_COMPONENT(TrapVXT, "TrapVXT")
    .Field("effect", &TrapVXT::effect)
    .Field("effectSound", &TrapVXT::effectSound)
    .Field("spawnEffectAtPlayer", &TrapVXT::spawnEffectAtPlayer)
    .Field("disappearAfterAffect", &TrapVXT::disappearAfterAffect);

void TrapVXT::Start() {
    Own(GameplayManagerVXT::OnReplay.Subscribe([this] { OnPlayerRevive(); }));
}

void TrapVXT::KillPlayer(PlayerVXT* player) {
    GroundEffects::PlaySound(effectSound);
    // With spawnEffectAtPlayer set but no player given, the trap's own position is used.
    if (effect)
        GroundEffects::SpawnEffect(effect, spawnEffectAtPlayer && player ? player->transform()->position()
                                                                         : transform()->position());
    if (disappearAfterAffect) gameObject()->SetActive(false);
}

void TrapVXT::OnPlayerRevive() {
    if (disappearAfterAffect) gameObject()->SetActive(true);
}
