/*
 * Turns a boss's call into a player's swing that costs the boss one hit point through TakeDamage.
 */
#include "hostile_bots/boss/BossDamageAttachmentVXT.h"

#include "hostile_bots/boss/BossVXT.h"

ZOV_REGISTER_COMPONENT(BossDamageAttachmentVXT, "BossDamageAttachmentVXT");

void BossDamageAttachmentVXT::Attack(BossVXT* boss) {
    // The attacker is the player the boss has in its area.
    PlayerVXT* player = boss ? boss->ChasePlayer() : nullptr;
    if (!player || !player->configs) return;
    const platform::Transform* target = boss->transform();
    // A distance equal to the range is already out of reach: with a range of 2, a boss at exactly
    // 2 is not hit.
    if ((target->position() - player->transform()->position()).Magnitude() >= player->configs->AttackRange)
        return;
    // The hit comes later than this call, so the boss is held by handle and a boss gone by then is
    // skipped.
    player->Action(
        ActionType::Item, target,
        [hit = platform::Handle<BossVXT>(boss)] {
            if (BossVXT* b = hit.Get()) b->TakeDamage();
        },
        nullptr);
}
