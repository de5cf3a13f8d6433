/*
 * Each step sends the bot after the chased player's current position and starts a swing once
 * within AttackRange. When the chase ends for a bot still on its feet, IdleState passes it on to
 * patrol at its next step.
 */
#include "economy/bots/AttackState.h"

#include "economy/bots/IdleState.h"
#include "economy/bots/PlayerBot.h"
#include "framework/extensions/Vector3Extension.h"

namespace StealBot {

void AttackState::HandleLogic() {
    PlayerBot* bot = Owner();
    PlayerVXT* player = bot->ChasePlayer();
    // A knocked-out bot stops fighting and waits to get up.
    if (bot->isKnockedOut || !player || player->IsKnockedOut) {
        stateMachine->ChangeState<IdleState>();
        return;
    }
    const platform::Vector3 target = player->transform()->position();
    bot->SetDestination(target);
    if (bot->isAttacking) return;
    if (ZOVExtension::Vector3Extension::IsInRange(bot->transform()->position(), target, bot->AttackRange))
        bot->Attack(player);
}

}  // namespace StealBot
