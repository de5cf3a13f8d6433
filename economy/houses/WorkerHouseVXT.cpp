/*
 * Manages the slots of one house, which is empty, the player's or a rival bot's, and answers
 * questions about them. A set-up method gives the house its type, barrier state and workers, and
 * from then on most calls walk the slot list and leave the details to each slot. Steal turns a
 * carried worker into a seated one, and AcquireAvailableSlot makes room in the player's house by
 * selling. The last section offers the same slots to the bots by index and reports on the barrier.
 */
#include "economy/houses/WorkerHouseVXT.h"

#include <algorithm>

#include "characters/carry/WorkerCollector.h"
#include "economy/workers/WorkerVXT.h"
#include "framework/extensions/ListExtension.h"
#include "platform/content/Instantiate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldManagerVXT.h"
#include "publisher/log_event/AnalyticsLogger.h"

// The strings are the names that content binds to, and two of them, StartPoint and StealPoint,
// differ in case from their members, so renaming a member must leave its string alone.
ZOV_REGISTER_COMPONENT(WorkerHouseVXT, "WorkerHouseVXT")
    .Field("slots", &WorkerHouseVXT::slots)
    .Field("savers", &WorkerHouseVXT::savers)
    .Field("toggler", &WorkerHouseVXT::toggler)
    .Field("locker", &WorkerHouseVXT::locker)
    .Field("nameText", &WorkerHouseVXT::nameText)
    .Field("StartPoint", &WorkerHouseVXT::startPoint)
    .Field("StealPoint", &WorkerHouseVXT::stealPoint)
    .Field("boosterGroup", &WorkerHouseVXT::boosterGroup)
    .Field("boosterParent", &WorkerHouseVXT::boosterParent);

using ZOVExtension::BigNumber;

// None before the gameplay manager exists, and also when the house it holds is of another class.
WorkerHouseVXT* WorkerHouseVXT::PlayerHouse() {
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    return gameplay ? dynamic_cast<WorkerHouseVXT*>(gameplay->PlayerHouse()) : nullptr;
}

void WorkerHouseVXT::Awake() {
    for (const auto& s : slots)
        if (WorkerSlotVXT* slot = s.Get()) slot->SetHouse(this);
}

// ---------------------------------------------------------------------------------------------------------
// Set-up

void WorkerHouseVXT::Empty() {
    // Slots are switched off, not emptied, and both set-up methods switch them on again.
    if (platform::Text* t = nameText.Get()) t->SetText("");
    type_ = HouseType::Empty;
    ownerBot_.Reset();
    if (HouseLockerVXT* l = locker.Get()) l->SetOwnedByPlayer(false);
    if (TogglerGroup* g = toggler.Get()) g->SetState(false);
    for (const auto& s : slots)
        if (WorkerSlotVXT* slot = s.Get()) slot->gameObject()->SetActive(false);
}

void WorkerHouseVXT::SetName(const std::string& name) {
    if (platform::Text* t = nameText.Get()) t->SetText(name);
}

void WorkerHouseVXT::InitPlayerHouse() {
    SetName(kPlayerName);
    type_ = HouseType::Player;
    if (TogglerGroup* g = toggler.Get()) g->SetState(true);
    if (HouseLockerVXT* l = locker.Get()) l->SetOwnedByPlayer(true);
    // The slots are active before the savers load the player's workers into the house.
    for (const auto& s : slots)
        if (WorkerSlotVXT* slot = s.Get()) slot->gameObject()->SetActive(true);
    for (const auto& sv : savers)
        if (WorkerSlotSaverVXT* saver = sv.Get()) saver->LoadPlayerData();
    if (boosterGroup) {
        // The copy's local transform is reset so that it sits exactly on boosterParent, whatever
        // offset or scale the prefab was stored with.
        if (platform::GameObject* copy = platform::Instantiate(boosterGroup, boosterParent.Get())) {
            platform::Transform* t = copy->transform();
            t->SetLocalScale(platform::Vector3::One());
            t->SetLocalPosition(platform::Vector3::Zero());
            t->SetLocalEulerAngles(platform::Vector3::Zero());
        }
    }
}

int WorkerHouseVXT::BotWorkerCount(int freeCount) {
    // If the margin were 2 and the minimum 3, ten free slots would draw from Range(3, 8), five
    // would give exactly 3, two would give 2 and none would give 0.
    const int high = freeCount - kBotFreeMargin;
    // Too few free slots for the range: as many as the lower bound allows.
    if (high <= kBotMinWorkers) return std::max(0, std::min(kBotMinWorkers, freeCount));
    return platform::Random::Range(kBotMinWorkers, high);
}

// Both arguments are taken by value because the routine is suspended between frames and needs its
// own copies after the caller has returned.
platform::Routine WorkerHouseVXT::IEInitBotHouse(platform::InterfaceRef<IRivalBot> bot,
                                                 std::vector<WorkerPtr> buyableWorkers) {
    for (const auto& s : slots)
        if (WorkerSlotVXT* slot = s.Get()) slot->gameObject()->SetActive(true);
    for (const auto& sv : savers)
        if (WorkerSlotSaverVXT* saver = sv.Get()) saver->InitBot();
    ownerBot_ = bot;
    type_ = HouseType::Bot;
    if (TogglerGroup* g = toggler.Get()) g->SetState(false);
    if (HouseLockerVXT* l = locker.Get()) l->SetOwnedByPlayer(false);
    // Free slots are collected only after the slots are active and the savers have done their bot
    // set-up, so the count reflects the prepared house.
    const auto free = GetAvailableSlots();
    const int n = BotWorkerCount(static_cast<int>(free.size()));
    const auto picked = ZOVExtension::ListExtension::RandomElements(free, n, false);
    // The barrier goes up before the first worker sits down.
    if (HouseLockerVXT* l = locker.Get()) l->RandLock();
    // A slot may be destroyed while the routine waits, so the plain pointers become handles before
    // the first suspension and are resolved again on each turn.
    std::vector<platform::Handle<WorkerSlotVXT>> handles;
    for (WorkerSlotVXT* slot : picked) handles.emplace_back(slot);
    // Handles one slot per frame, which spreads the cost of creating workers. Each draw uses the
    // whole list, so the same kind may appear twice, and an empty list leaves the slots without
    // workers.
    for (const auto& h : handles) {
        WorkerSlotVXT* slot = h.Get();
        if (slot && !buyableWorkers.empty()) {
            slot->InitWorker(ZOVExtension::ListExtension::RandomElement(buyableWorkers));
            slot->SetOwner(false);
        }
        co_await platform::WaitForEndOfFrame();
    }
}

// Not a coroutine itself: it converts the list at once and returns the other overload's routine,
// which owns the converted list. Empty entries and records that are not workers are dropped.
platform::Routine WorkerHouseVXT::IEInitBotHouse(
    platform::InterfaceRef<IRivalBot> bot,
    std::vector<std::shared_ptr<ZOVExtension::BaseData>> buyableWorkers) {
    std::vector<WorkerPtr> workers;
    workers.reserve(buyableWorkers.size());
    for (const auto& b : buyableWorkers)
        if (auto w = std::dynamic_pointer_cast<WorkerDataVXT>(b)) workers.push_back(std::move(w));
    return IEInitBotHouse(bot, std::move(workers));
}

void WorkerHouseVXT::LockBarrier() {
    if (HouseLockerVXT* l = locker.Get()) l->Lock();
}

// ---------------------------------------------------------------------------------------------------------
// Queries

bool WorkerHouseVXT::HasWorker() const {
    // An unassigned or destroyed slot counts as absent here and in the queries that follow.
    return std::any_of(slots.begin(), slots.end(),
                       [](const auto& s) { return s.Get() && s.Get()->HasWorker(); });
}

int WorkerHouseVXT::AvailableCount() const {
    // Asked by the bots every frame: counted in place rather than through a new list.
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& s) {
        // The test has to match the one in GetAvailableSlot, so that a count above 0 means a slot
        // can be found.
        const WorkerSlotVXT* slot = s.Get();
        return slot && slot->CanGetWorker();
    }));
}

// The first match wins, so the order of slots in the scene is the order in which they are offered.
WorkerSlotVXT* WorkerHouseVXT::GetAvailableSlot() const {
    for (const auto& s : slots)
        if (WorkerSlotVXT* slot = s.Get(); slot && slot->CanGetWorker()) return slot;
    return nullptr;
}

std::vector<WorkerSlotVXT*> WorkerHouseVXT::GetAvailableSlots() const {
    std::vector<WorkerSlotVXT*> out;
    for (const auto& s : slots)
        if (WorkerSlotVXT* slot = s.Get(); slot && slot->CanGetWorker()) out.push_back(slot);
    return out;
}

std::vector<WorkerSlotVXT*> WorkerHouseVXT::GetUsingSlots() const {
    std::vector<WorkerSlotVXT*> out;
    for (const auto& s : slots)
        if (WorkerSlotVXT* slot = s.Get(); slot && slot->HasWorker()) out.push_back(slot);
    return out;
}

std::vector<WorkerSlotVXT*> WorkerHouseVXT::GetStealableSlots() const {
    std::vector<WorkerSlotVXT*> out;
    for (const auto& s : slots)
        if (WorkerSlotVXT* slot = s.Get(); slot && slot->Stealable()) out.push_back(slot);
    return out;
}

WorkerSlotVXT* WorkerHouseVXT::BeStealedSlot() const {
    for (const auto& s : slots)
        if (WorkerSlotVXT* slot = s.Get(); slot && slot->StealingPlayer()) return slot;
    return nullptr;
}

WorkerSlotVXT* WorkerHouseVXT::GetCheapestSlot() const {
    WorkerSlotVXT* best = nullptr;
    for (const auto& s : slots) {
        WorkerSlotVXT* slot = s.Get();
        const WorkerVXT* w = slot ? slot->Worker() : nullptr;
        if (!w || !w->Data()) continue;
        // best is set only after its worker and data were checked, so both can be read here. The
        // strict comparison keeps the earlier slot on a tie: prices 50, 20 and 20 give the second
        // slot.
        if (!best || w->Data()->Price < best->Worker()->Data()->Price) best = slot;
    }
    return best;
}

BigNumber WorkerHouseVXT::GetMoneyEarned() const {
    BigNumber total;
    for (const auto& s : slots)
        if (const WorkerSlotVXT* slot = s.Get()) total = total + slot->GetMoneyEarned();
    return total;
}

// Sums the plain Income of the seated records, a rate per second, unlike GetMoneyEarned, which
// sums amounts already waiting.
BigNumber WorkerHouseVXT::GetTotalIncome() const {
    BigNumber total;
    for (const auto& s : slots)
        if (const WorkerSlotVXT* slot = s.Get())
            if (const WorkerVXT* w = slot->Worker(); w && w->Data()) total = total + w->Data()->Income;
    return total;
}

// ---------------------------------------------------------------------------------------------------------
// Changes

void WorkerHouseVXT::ClearMoney() {
    // Nothing is paid out here, so a caller that wants to credit the money must read
    // GetMoneyEarned first.
    for (const auto& s : slots)
        if (WorkerSlotVXT* slot = s.Get()) slot->ClearMoney();
}

// Works on the player's house whichever house the caller has at hand, and may sell a worker to do
// so. In a full house with prices 50, 20 and 90, the worker priced 20 is sold and its slot
// returned.
WorkerSlotVXT* WorkerHouseVXT::AcquireAvailableSlot() {
    WorkerHouseVXT* house = PlayerHouse();
    if (!house) return nullptr;
    if (WorkerSlotVXT* slot = house->GetAvailableSlot()) return slot;
    WorkerSlotVXT* cheapest = house->GetCheapestSlot();
    if (!cheapest) return nullptr;
    cheapest->SellWorker();
    // The slot is asked again after the sale, and none is returned if it still cannot take a
    // worker.
    return cheapest->CanGetWorker() ? cheapest : nullptr;
}

// Tells without selling whether AcquireAvailableSlot has something to work with. A true answer is
// no guarantee, so its result must still be checked for none.
bool WorkerHouseVXT::CanAcquireAvailableSlot() {
    const WorkerHouseVXT* house = PlayerHouse();
    return house && (house->GetAvailableSlot() || house->GetCheapestSlot());
}

bool WorkerHouseVXT::Steal(WorkerCollector* collector, const std::string& characterID) {
    // The checks down to the worker's data come before any change, so a failure among them leaves
    // the worker with its carrier.
    if (!collector || !collector->HasCollectedWorker()) return false;
    WorkerSlotVXT* target = GetAvailableSlot();
    if (!target) return false;
    auto* worker = dynamic_cast<WorkerVXT*>(collector->CollectedWorker());
    if (!worker || !worker->Data()) return false;
    // A shared pointer of its own keeps the record available after the worker has been recycled.
    const WorkerPtr data = worker->Data();
    collector->Pop();
    // Closes the theft at the slot the worker came from, if it has one, before the worker is
    // seated elsewhere.
    if (WorkerSlotVXT* from = worker->CurrentSlot()) from->FinishSteal();
    // Only a delivery into a slot owned by the player raises the bought count. The listeners run
    // inside this call, ahead of the seating.
    if (target->OwnByPlayer) data->BeBought();
    // The bought-count listeners may have changed the house: take the first free slot again.
    target = GetAvailableSlot();
    const bool delivered = target && target->InitWorker(data) != nullptr;
    if (delivered) {
        if (auto* analytics = API::LogEvent::AnalyticsLogger::Ins())
            analytics->LogEvent("steal_worker_complete",
                                {platform::AnalyticsParameter("worker_id", data->ID),
                                 platform::AnalyticsParameter("character_id", characterID)});
    }
    // The carried worker is recycled whether or not the delivery succeeded, since the slot is
    // filled from the record and not with this object.
    worker->Recycle();
    return delivered;
}

// ---------------------------------------------------------------------------------------------------------
// The rival bots' view

WorkerSlotVXT* WorkerHouseVXT::SlotAt(int slot) const {
    // Bots address slots by number, and an index outside the list or a slot that is gone gives
    // none. The calls by index below rely on this and answer false, none or nothing done.
    if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
    return slots[static_cast<size_t>(slot)].Get();
}

bool WorkerHouseVXT::SlotHasWorker(int slot) const {
    const WorkerSlotVXT* s = SlotAt(slot);
    return s && s->HasWorker();
}

bool WorkerHouseVXT::CanStealSlot(int slot) const {
    const WorkerSlotVXT* s = SlotAt(slot);
    return s && s->Stealable();
}

platform::Transform* WorkerHouseVXT::SlotMovePoint(int slot) const {
    const WorkerSlotVXT* s = SlotAt(slot);
    return s ? s->movePoint.Get() : nullptr;
}

// Sends the existing worker object to the slot, where Steal seats one from the record, and leaves
// the bought count alone. All checks come first, so a refusal changes neither slot nor worker.
bool WorkerHouseVXT::MoveToFreeSlot(WorkerVXT* worker) {
    WorkerSlotVXT* slot = GetAvailableSlot();
    if (!slot || !worker || !worker->Data()) return false;
    slot->SetOwner(false);
    worker->MoveToSlot(slot);
    return true;
}

void WorkerHouseVXT::RemoveWorker(int slot) {
    if (WorkerSlotVXT* s = SlotAt(slot)) s->RemoveWorker();
}

WorkerVXT* WorkerHouseVXT::StealWorker(int slot) {
    WorkerSlotVXT* s = SlotAt(slot);
    return s ? s->Steal() : nullptr;
}

void WorkerHouseVXT::DeliverStolen(WorkerCollector* collector, const char* thief) {
    // A null name becomes an empty string, because a std::string must not be built from a null
    // pointer. The result of the delivery is not passed on.
    Steal(collector, thief ? thief : "");
}

// With several thefts under way at once, only the player at the first such slot is reported.
PlayerVXT* WorkerHouseVXT::StealingPlayer() const {
    const WorkerSlotVXT* s = BeStealedSlot();
    return s ? s->StealingPlayer() : nullptr;
}

float WorkerHouseVXT::BarrierTimeLock() const {
    const HouseLockerVXT* l = locker.Get();
    return l ? l->timeLock : 0.0f;
}

bool WorkerHouseVXT::IsBarrierLocked() const {
    const HouseLockerVXT* l = locker.Get();
    return l && l->IsLocked();
}

float WorkerHouseVXT::BarrierLastUnlockTime() const {
    const HouseLockerVXT* l = locker.Get();
    // A house without a barrier also answers 0, so the value alone does not show that one was ever
    // unlocked.
    return l ? l->lastUnlockTime : 0.0f;
}

platform::Transform* WorkerHouseVXT::BarrierMovePoint() const {
    const HouseLockerVXT* l = locker.Get();
    return l ? l->movePoint.Get() : nullptr;
}
