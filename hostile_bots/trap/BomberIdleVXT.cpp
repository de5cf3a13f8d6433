/*
 * Shows the warning on entry, then polls for a player on each logic step.
 */
#include "hostile_bots/trap/BomberIdleVXT.h"

#include "hostile_bots/trap/BomberChaseStateVXT.h"
#include "hostile_bots/trap/TrapBotVXT.h"

void BomberIdleVXT::Enter() {
    TrapBotVXT* bot = Owner();
    if (NavmeshAgentControllerVXT* controller = bot->AgentController()) controller->Active(true);
    bot->ToggleWarning(true);
}

void BomberIdleVXT::HandleLogic() {
    const PlayerVXT* player = Owner()->ChasePlayer();
    // The chase ends at once on a shielded or invisible player, so such a player must not start
    // one.
    if (player && !player->IsUsingShield && !player->IsInvisible)
        stateMachine->ChangeState<BomberChaseStateVXT>();
}
