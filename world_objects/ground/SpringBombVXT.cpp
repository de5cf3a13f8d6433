/*
 * Extends the spring with an explosion and self-deactivation on landing, undone by the player's
 * revive event.
 */
#include "world_objects/ground/SpringBombVXT.h"

#include "characters/player/PlayerVXT.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "world_objects/ground/GroundEffects.h"

ZOV_REGISTER_COMPONENT(SpringBombVXT, "SpringBombVXT")
    .Field("force", &SpringBombVXT::force)
    .Field("explosionTemplate", &SpringBombVXT::explosionTemplate);

void SpringBombVXT::Start() {
    SpringVXT::Start();
    // The revive comes while the object is off, so the subscription has to outlast
    // SetActive(false).
    Own(PlayerVXT::OnRevive.Subscribe([this] { gameObject()->SetActive(true); }));
}

void SpringBombVXT::OnPlayerLanded(PlayerVXT* player) {
    // Gone already (an earlier landing this frame): no second explosion.
    if (!gameObject()->activeInHierarchy()) return;
    // The result is ignored: the bomb goes off even when no jump happened.
    Spring(player);
    GroundEffects::SpawnEffect(explosionTemplate, transform()->position());
    gameObject()->SetActive(false);
}
