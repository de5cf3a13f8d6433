#include "economy/bots/BuyState.h"

#include <vector>

#include "economy/bots/LockBaseState.h"
#include "economy/bots/PatrolState.h"
#include "economy/bots/PlayerBot.h"
#include "economy/bots/SellState.h"
#include "economy/generator/WorkerGeneratorVXT.h"
#include "platform/core/Random.h"

namespace StealBot {

namespace {

// A worker the bot may still take: on the conveyor, not bought, not parked.
bool Available(const WorkerVXT* worker) {
    return worker && !worker->IsBought() && !worker->IsInPool;
}

}  // namespace

void BuyState::Enter() {
    Owner()->StartMove();
}

void BuyState::HandleLogic() {
    PlayerBot* bot = Owner();
    if (bot->isKnockedOut) return;
    if (bot->NeedLockBase()) {
        stateMachine->ChangeState<LockBaseState>();
        return;
    }
    if (!Available(buyingWorker.Get())) {
        buyingWorker.Reset();
        if (const WorkerGeneratorVXT* generator = WorkerGeneratorVXT::Ins()) {
            std::vector<WorkerVXT*>& workers = candidates_;
            generator->BotBuyableWorkers(workers);
            if (!workers.empty()) {
                buyingWorker = workers[static_cast<size_t>(
                    platform::Random::Range(0, static_cast<int>(workers.size())))];
                bot->StartMove();
            }
        }
    }
    WorkerVXT* worker = buyingWorker.Get();
    IBotHouse* house = bot->House();
    if (!bot->NeedBuy || !worker || !house) {
        // Nothing to buy now: wait for the next buy time. With NeedBuy left set, patrol would send the bot
        // straight back here every step and it would never wander again.
        if (bot->NeedBuy) bot->CompleteBuy();
        stateMachine->ChangeState<PatrolState>();
        return;
    }
    // One slot is always kept free, for a theft to land in.
    if (house->AvailableCount() <= 1) {
        stateMachine->ChangeState<SellState>();
        return;
    }
    switch (bot->HeadFor(worker->transform()->position(), 3.0f)) {
        case PlayerBot::MoveResult::Moving:
            return;
        case PlayerBot::MoveResult::GaveUp:
            buyingWorker.Reset();
            stateMachine->ChangeState<PatrolState>();
            return;
        case PlayerBot::MoveResult::Reached:
            if (house->MoveToFreeSlot(worker)) bot->CompleteBuy();
            buyingWorker.Reset();
            return;
    }
}

}  // namespace StealBot
