/*
 * Brings the bot to its barrier and relocks it, then returns to patrol once NeedLockBase no longer
 * holds or the walk times out.
 */
#include "economy/bots/LockBaseState.h"

#include "economy/bots/PatrolState.h"
#include "economy/bots/PlayerBot.h"

namespace StealBot {

void LockBaseState::Enter() {
    Owner()->StartMove();
}

void LockBaseState::HandleLogic() {
    PlayerBot* bot = Owner();
    if (bot->isKnockedOut) return;
    IBotHouse* house = bot->House();
    if (!house || !bot->NeedLockBase()) {
        stateMachine->ChangeState<PatrolState>();
        return;
    }
    bot->CheckResetPosition();
    const platform::Transform* point = house->BarrierMovePoint();
    // Without a move point the bot counts as arrived and locks from where it stands.
    const PlayerBot::MoveResult move =
        point ? bot->HeadFor(point->position(), 3.0f, true) : PlayerBot::MoveResult::Reached;
    if (move == PlayerBot::MoveResult::GaveUp) {
        stateMachine->ChangeState<PatrolState>();
        return;
    }
    // An early arrival waits here for the time to run down.
    if (move == PlayerBot::MoveResult::Reached && house->BarrierTimeLock() < PlayerBot::kRelockBelow)
        house->LockBarrier();
}

}  // namespace StealBot
