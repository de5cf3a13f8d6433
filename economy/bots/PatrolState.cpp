#include "economy/bots/PatrolState.h"

#include "economy/bots/AttackState.h"
#include "economy/bots/BuyState.h"
#include "economy/bots/LockBaseState.h"
#include "economy/bots/PlayerBot.h"
#include "economy/bots/StealState.h"

namespace StealBot {

void PatrolState::OnCreated() {
    // A new timer has never fired, so the first check sends the bot somewhere at once.
    changePositionTimer.SetConfig(Owner()->PatrolDelayTime);
}

void PatrolState::HandleLogic() {
    PlayerBot* bot = Owner();
    if (bot->isKnockedOut) return;
    if (bot->NeedLockBase()) {
        stateMachine->ChangeState<LockBaseState>();
        return;
    }
    if (bot->ChasePlayer() && !bot->freezeAfterBreakLock()) {
        stateMachine->ChangeState<AttackState>();
        return;
    }
    if (bot->CanStealPlayer()) {
        stateMachine->ChangeState<StealState>();
        return;
    }
    if (bot->NeedBuy) {
        stateMachine->ChangeState<BuyState>();
        return;
    }
    bot->CheckResetPosition();
    if (changePositionTimer.Call())
        if (NavmeshAgentControllerVXT* agent = bot->AgentController()) {
            agent->RandomMove();
            // The wander replaced whatever destination a walk had planned.
            bot->StartMove();
        }
}

}  // namespace StealBot
