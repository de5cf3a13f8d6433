#include "economy/bots/SellState.h"

#include <vector>

#include "economy/bots/BuyState.h"
#include "economy/bots/PatrolState.h"
#include "economy/bots/PlayerBot.h"
#include "platform/core/Random.h"

namespace StealBot {

void SellState::Enter() {
    // Coming from a purchase, one free slot is not enough to buy with (the purchase keeps one free), so
    // selling stops at two; otherwise the bot would go back and forth between buying and selling.
    neededFree = dynamic_cast<BuyState*>(stateMachine->PrevState) ? 2 : 1;
    PickSlot();
}

void SellState::PickSlot() {
    sellSlot = -1;
    const IBotHouse* house = Owner()->House();
    if (!house) return;
    int occupied = 0;
    for (int i = 0; i < house->SlotCount(); ++i) occupied += house->SlotHasWorker(i) ? 1 : 0;
    if (occupied == 0) return;
    int pick = platform::Random::Range(0, occupied);
    for (int i = 0; i < house->SlotCount(); ++i) {
        if (!house->SlotHasWorker(i)) continue;
        if (pick-- == 0) {
            sellSlot = i;
            break;
        }
    }
    Owner()->StartMove();
}

void SellState::HandleLogic() {
    PlayerBot* bot = Owner();
    if (bot->isKnockedOut) return;
    IBotHouse* house = bot->House();
    if (!house || house->AvailableCount() >= neededFree) {
        stateMachine->ChangeState<PatrolState>();
        return;
    }
    if (sellSlot < 0 || !house->SlotHasWorker(sellSlot)) PickSlot();
    if (sellSlot < 0) {
        // Nothing left to sell (a house of one slot): wandering is all there is to do.
        stateMachine->ChangeState<PatrolState>();
        return;
    }
    const platform::Transform* point = house->SlotMovePoint(sellSlot);
    const PlayerBot::MoveResult move =
        point ? bot->HeadFor(point->position(), 2.0f) : PlayerBot::MoveResult::Reached;
    if (move == PlayerBot::MoveResult::GaveUp) {
        PickSlot();
    } else if (move == PlayerBot::MoveResult::Reached) {
        house->RemoveWorker(sellSlot);
        sellSlot = -1;
    }
}

}  // namespace StealBot
