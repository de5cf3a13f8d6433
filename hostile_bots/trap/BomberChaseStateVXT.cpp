/*
 * Drives one chase: Enter fixes the player and the start time, and each logic step then steers,
 * checks the fuse and marks a player in reach.
 */
#include "hostile_bots/trap/BomberChaseStateVXT.h"

#include "hostile_bots/trap/TrapBotVXT.h"
#include "platform/core/Time.h"

void BomberChaseStateVXT::Enter() {
    TrapBotVXT* bot = Owner();
    bot->ToggleWarning(false);
    chasePlayer = bot->ChasePlayer();
    if (NavmeshAgentControllerVXT* controller = bot->AgentController()) controller->Active(true);
    timeStart = platform::Time::time();
}

void BomberChaseStateVXT::HandleLogic() {
    TrapBotVXT* bot = Owner();
    PlayerVXT* player = chasePlayer.Get();
    // This return comes before the fuse check, so no explosion starts here without a living
    // player.
    if (!player || !player->IsAlive) return;
    if (player->IsUsingShield || player->IsInvisible) {
        bot->ReachPationLimit();
        return;
    }
    const platform::Vector3 at = player->transform()->position();
    if (NavmeshAgentControllerVXT* controller = bot->AgentController()) controller->SetDestination(at);
    // A chase begun at 10 with TimeExplode 3 ends on the first step after 13.
    if (platform::Time::time() > timeStart + bot->TimeExplode) {
        bot->ReachPationLimit();
        return;
    }
    if (bot->IsInAttackRange(at)) bot->Kill(player);
}
