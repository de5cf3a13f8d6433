/*
 * Launches a landing player through Spring, which derived springs can call too and which reports
 * whether the jump happened.
 */
#include "world_objects/ground/SpringVXT.h"

#include "characters/player/PlayerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "world_objects/ground/GroundEffects.h"

ZOV_REGISTER_COMPONENT(SpringVXT, "SpringVXT").Field("force", &SpringVXT::force);

void SpringVXT::Start() {
    anim = GetComponent<ZOVExtension::Animation::SingleAnimation>();
}

void SpringVXT::OnPlayerLanded(PlayerVXT* player) {
    Spring(player);
}

bool SpringVXT::Spring(PlayerVXT* player) {
    const bool jumped = player && player->SpringJump(force);
    // The animation needs a successful jump, while the sound below follows every call for which
    // the manager, its configs and their audio exist.
    if (jumped)
        if (ZOVExtension::Animation::SingleAnimation* a = anim.Get()) a->Play(nullptr);
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    const GameConfigsVXT* configs = gameplay ? gameplay->Configs() : nullptr;
    if (configs && configs->Audio) GroundEffects::PlaySound(configs->Audio->Spring);
    return jumped;
}
