/*
 * Marks a player in reach without harming them, and answers the end of the chase by exploding and
 * switching its own object off.
 */
#include "hostile_bots/trap/BomberBotVXT.h"

#include "world_objects/ground/GroundEffects.h"

ZOV_CONTENT_REGISTRAR(BomberBotVXT) =
    TrapBotVXT::RegisterFields(platform::TypeRegistry::Instance().Component<BomberBotVXT>("BomberBotVXT"))
        .Field("exploreEffect", &BomberBotVXT::exploreEffect)
        .Field("explodePoint", &BomberBotVXT::explodePoint)
        .Field("explosionSound", &BomberBotVXT::explosionSound);

void BomberBotVXT::Kill(PlayerVXT* /*player*/) {
    isKilled = true;
}

void BomberBotVXT::ReachPationLimit() {
    Explode();
    // Clears the mark so the next chase starts without it; Explode called on its own leaves it
    // standing.
    isKilled = false;
}

void BomberBotVXT::Explode() {
    const platform::Transform* at = explodePoint.Get();
    GroundEffects::SpawnEffect(exploreEffect, at ? at->position() : transform()->position());
    gameObject()->SetActive(false);
    GroundEffects::PlaySound(explosionSound);
}
