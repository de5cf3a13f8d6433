/*
 * Holds the bot here until isKnockedOut clears, then returns it to patrol.
 */
#include "economy/bots/IdleState.h"

#include "economy/bots/PatrolState.h"
#include "economy/bots/PlayerBot.h"

namespace StealBot {

void IdleState::HandleLogic() {
    if (!Owner()->isKnockedOut) stateMachine->ChangeState<PatrolState>();
}

}  // namespace StealBot
