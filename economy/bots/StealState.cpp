/*
 * Runs the bot's theft one frame at a time without a phase variable: whether the bot carries a
 * worker decides between the way out and the way home. HandleLogic first settles what rules out a
 * theft, then leaves a checked slot to TakeWorker; once the collector holds the worker, later
 * frames go to CarryHome. Both walks share the bot's single move timer, so it is restarted for
 * each new goal.
 */
#include "economy/bots/StealState.h"

#include <string>

#include "economy/bots/LockBaseState.h"
#include "economy/bots/PatrolState.h"
#include "economy/bots/PlayerBot.h"
#include "economy/bots/SellState.h"
#include "economy/workers/WorkerVXT.h"
#include "platform/core/Random.h"
#include "play_flow/managers/AppManagerVXT.h"

namespace StealBot {

namespace {

std::string RecordName(const ICarriedWorker* carried) {
    const auto* worker = dynamic_cast<const WorkerVXT*>(carried);
    return worker && worker->Data() ? worker->Data()->Name : std::string();
}

void Notify(const std::string& text) {
    if (AppManagerVXT* app = AppManagerVXT::Ins()) app->ShowNotify(text);
}

// A uniformly random stealable slot of the house; -1 when none.
int PickStealable(const IBotHouse& house) {
    // Counts first, then walks to the drawn one. CanStealSlot is tested before pick drops, so
    // other slots use up no draw: with slots 1, 4 and 6 stealable, a pick of 1 passes slot 1 and
    // returns 4.
    int count = 0;
    for (int i = 0; i < house.SlotCount(); ++i) count += house.CanStealSlot(i) ? 1 : 0;
    if (count == 0) return -1;
    int pick = platform::Random::Range(0, count);
    for (int i = 0; i < house.SlotCount(); ++i)
        if (house.CanStealSlot(i) && pick-- == 0) return i;
    return -1;
}

}  // namespace

// stealingSlot keeps its value from an earlier visit, as when locking or selling cut the walk
// short; HandleLogic tests it again before using it.
void StealState::Enter() {
    Owner()->StartMove();
}

void StealState::HandleLogic() {
    PlayerBot* bot = Owner();
    if (bot->isKnockedOut) return;
    // Comes before the other checks so that an open barrier, a full house or a closed steal chance
    // cannot interrupt a carry already under way.
    if (bot->IsCarryingWorker()) {
        CarryHome();
        return;
    }
    if (bot->NeedLockBase()) {
        stateMachine->ChangeState<LockBaseState>();
        return;
    }
    const IBotHouse* house = bot->House();
    if (!house) {
        stateMachine->ChangeState<PatrolState>();
        return;
    }
    // A stolen worker needs a free slot at home. Selling leads to patrolling, not straight back
    // here.
    if (house->AvailableCount() == 0) {
        stateMachine->ChangeState<SellState>();
        return;
    }
    IBotHouse* target = bot->TargetHouse();
    if (target && (stealingSlot < 0 || !target->CanStealSlot(stealingSlot))) {
        stealingSlot = PickStealable(*target);
        bot->StartMove();
    }
    // Past this point the target exists and the slot is 0 or more; TakeWorker relies on both
    // without testing them.
    if (!target || !bot->CanStealPlayer() || stealingSlot < 0) {
        stealingSlot = -1;
        stateMachine->ChangeState<PatrolState>();
        return;
    }
    TakeWorker();
}

void StealState::TakeWorker() {
    PlayerBot* bot = Owner();
    IBotHouse* target = bot->TargetHouse();
    const platform::Transform* point = target->SlotMovePoint(stealingSlot);
    const PlayerBot::MoveResult move =
        point ? bot->HeadFor(point->position(), 3.0f) : PlayerBot::MoveResult::GaveUp;
    if (move == PlayerBot::MoveResult::Moving) return;
    if (move == PlayerBot::MoveResult::GaveUp) {
        stealingSlot = -1;
        stateMachine->ChangeState<PatrolState>();
        return;
    }
    WorkerVXT* worker = target->StealWorker(stealingSlot);
    // Taken by someone else meanwhile: try again next frame.
    if (!worker) return;
    WorkerCollector* collector = bot->GetWorkerCollector();
    if (!collector || !collector->Collect(worker)) {
        worker->BackToLastSlot();
        stealingSlot = -1;
        stateMachine->ChangeState<PatrolState>();
        return;
    }
    Notify(bot->Name() + " is stealing your " + RecordName(worker));
    bot->InitTutorial();
    // The way home gets its own 30 seconds. Without this, a bot that took 25 seconds to reach the
    // slot would have 5 left to get back.
    bot->StartMove();
}

void StealState::CarryHome() {
    PlayerBot* bot = Owner();
    WorkerCollector* collector = bot->GetWorkerCollector();
    IBotHouse* house = bot->House();
    const platform::Transform* point = house ? house->StealPoint() : nullptr;
    const PlayerBot::MoveResult move =
        point ? bot->HeadFor(point->position(), 1.0f) : PlayerBot::MoveResult::GaveUp;
    if (move == PlayerBot::MoveResult::Moving) return;
    if (move == PlayerBot::MoveResult::GaveUp) {
        // No way home: the worker goes back to the player's slot rather than hang from the bot forever.
        if (ICarriedWorker* worker = collector->Pop()) worker->BackToLastSlot();
    } else {
        // Read before delivery, because a successful delivery empties the collector and the notice
        // below still needs the name.
        const std::string record = RecordName(collector->CollectedWorker());
        house->DeliverStolen(collector, "bot");
        if (collector->HasCollectedWorker()) {
            // A house that filled up meanwhile (the player robbing it) takes nothing: the worker goes back to
            // the player's slot rather than stay on the bot's head with that slot held for ever.
            if (ICarriedWorker* worker = collector->Pop()) worker->BackToLastSlot();
        } else {
            Notify(bot->Name() + " Stolen Your " + record);
        }
    }
    // Delivered or given back, the theft is over: clearing CanSteal makes the next one wait until
    // the world manager allows it again.
    bot->DestroyTutorial();
    bot->CanSteal = false;
    stealingSlot = -1;
    stateMachine->ChangeState<PatrolState>();
}

}  // namespace StealBot
