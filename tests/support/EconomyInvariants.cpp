// The economy's invariants of the soak table: worker conservation, slot consistency and the rival bots'
// progress. They hold whether or not the bots can reach the player's house yet: a bot with no house only
// patrols, and a theft moves a worker from a slot to a carrier and on to one slot again.

#include <cmath>
#include <map>
#include <set>
#include <typeinfo>

#include "characters/carry/WorkerCollector.h"
#include "economy/bots/PlayerBot.h"
#include "economy/datas/ListWorkerDataVXT.h"
#include "economy/datas/WorkerDataVXT.h"
#include "economy/datas/WorldWorkersExtension.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/points/GetWorkerPoint.h"
#include "economy/slots/MoneyProducerVXT.h"
#include "economy/slots/WorkerSlotSaverVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "platform/core/Format.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "tests/support/Invariants.h"
#include "tests/support/SoakGame.h"

namespace soak {

using ZOVExtension::BigNumber;

namespace {

// No loader or no current world counts as loading too. The checks that begin with this pass at
// such times, and SlotConsistency relies on it later when it dereferences the loader without a
// test of its own.
bool Loading() {
    const WorldLoaderVXT* loader = WorldLoaderVXT::Ins();
    return !loader || loader->IsLoading() || !loader->currentWorld();
}

// A null worker and one without data both give "", which is what lets an empty slot match an empty
// id in the store.
std::string Id(const WorkerVXT* w) {
    return w && w->Data() ? w->Data()->ID : std::string();
}

// Adds the raw parts to the readable text, since two amounts may differ and still read alike:
// baseValue 2.5 with exponent 1 ends in "(2.5 e1)".
std::string Amount(const BigNumber& n) {
    return platform::Format("{0} ({1} e{2})", n.ToString(), n.baseValue, n.exponent);
}

// What a carrier holds need not be a WorkerVXT; the cast turns anything else, and empty hands,
// into null.
WorkerVXT* Carried(const WorkerCollector* c) {
    return c ? dynamic_cast<WorkerVXT*>(c->CollectedWorker()) : nullptr;
}

// The worker a carrier holds that was taken from this slot, if any.
WorkerVXT* CarriedFrom(const WorkerSlotVXT* slot) {
    // A carried worker's CurrentSlot still names the slot it was taken from, and that link is the
    // only way back from the slot to its worker during a theft.
    for (const WorkerCollector* c : platform::FindObjectsOfType<WorkerCollector>())
        if (WorkerVXT* w = Carried(c); w && w->CurrentSlot() == slot) return w;
    return nullptr;
}

// Counts from one for the reader: index 0 is printed as slot 1.
std::string SlotName(const WorkerHouseVXT* house, size_t index) {
    return platform::Format("{0} slot {1}", house->gameObject()->name(), index + 1);
}

// Unlike Id, this needs a worker that is not null, because it reads the object's name.
std::string Worker(const WorkerVXT* w) {
    return platform::Format("worker '{0}' ({1})", Id(w), w->gameObject()->name());
}

// Lists where workers are held, then compares the list with the living workers in both directions:
// a bought one must have exactly one place, one not bought must have none, and a place must not
// hold a worker that is gone. Returns the first breach, or "".
std::string Conservation() {
    if (Loading()) return {};
    std::map<const WorkerVXT*, std::vector<std::string>> places;
    for (const WorkerHouseVXT* house : platform::FindObjectsOfType<WorkerHouseVXT>())
        for (size_t i = 0; i < house->slots.size(); ++i)
            if (const WorkerSlotVXT* slot = house->slots[i].Get()) {
                if (const WorkerVXT* w = slot->Worker()) places[w].push_back(SlotName(house, i));
                // While a lucky box opens, the slot shows the workers it spins through, one after another,
                // each marked bought so it stands still; they are not anyone's workers.
                if (const platform::Transform* point = slot->characterSlot.Get(); point && slot->IsOpening)
                    for (const platform::Transform* child : point->Children())
                        if (const WorkerVXT* w = child->GetComponent<WorkerVXT>(); w && w != slot->Worker())
                            places[w].push_back(SlotName(house, i) + " (a spin of its box)");
            }
    for (const WorkerCollector* c : platform::FindObjectsOfType<WorkerCollector>())
        if (const WorkerVXT* w = Carried(c)) places[w].push_back("carried by " + c->gameObject()->name());
    // A reward point's worker stands on the point, marked bought, until it is taken into a slot.
    for (const GetWorkerPoint* point : platform::FindObjectsOfType<GetWorkerPoint>())
        if (const WorkerVXT* w = point->worker.Get())
            places[w].push_back("on " + point->gameObject()->name());

    // Workers in the pool are left out, so a place that still points at a recycled one is caught
    // by the last loop.
    std::set<const WorkerVXT*> alive;
    for (const WorkerVXT* w : platform::FindObjectsOfType<WorkerVXT>()) {
        if (w->IsInPool) continue;
        alive.insert(w);
        const auto it = places.find(w);
        if (!w->IsBought()) {
            if (it != places.end()) return Worker(w) + " is not bought yet is in " + it->second.front();
            continue;
        }
        if (it == places.end()) return Worker(w) + " was bought and is in no slot and on no carrier";
        // The message names the first two places even if there are more. A theft that left the
        // worker in its slot would show here as the slot and the carrier.
        if (it->second.size() > 1)
            return Worker(w) + " is in two places: " + it->second[0] + " and " + it->second[1];
    }
    // The pointer is only looked up, never dereferenced, as its worker is not among the living. An
    // entry is made only by adding a place, so front() is valid.
    for (const auto& [w, where] : places)
        if (!alive.count(w)) return where.front() + " holds a worker that was sold or recycled";
    return {};
}

// Returns the first rule the slot breaks, or "". SlotConsistency runs this over the houses before
// it looks at the store, so by then a slot that is opening or being stolen from is known to hold
// no worker.
std::string SlotFlags(const WorkerHouseVXT* house, size_t i, const WorkerSlotVXT* slot) {
    const WorkerVXT* w = slot->Worker();
    const std::string name = SlotName(house, i);
    const bool box = w && w->Data() && w->Data()->IsLuckyBox();
    if (slot->IsLocked && w) return name + " is locked and holds " + Worker(w);
    if (slot->IsStealing && w) return name + " is being stolen from and still holds " + Worker(w);
    // Opening takes the box off the slot; the worker drawn sits down once the spins end.
    if (slot->IsOpening && w) return name + " is opening a lucky box and still holds " + Worker(w);
    if (slot->IsOpening && slot->IsStealing) return name + " is opening a box while being stolen from";
    // The link must agree from both ends: the worker a slot holds has to name that slot as its
    // own.
    if (w && w->CurrentSlot() != slot) return name + " holds " + Worker(w) + ", whose slot is another";
    // Checked one way only: a producer that earns needs a worker that is not a lucky box, but an
    // idle producer under an ordinary worker is not reported.
    if (const MoneyProducerVXT* p = slot->moneyProducer.Get()) {
        if (!w && p->IsActivated) return name + " is empty and its producer earns";
        if (box && p->IsActivated) return name + " holds a lucky box and its producer earns";
    }
    return {};
}

std::string SlotConsistency() {
    if (Loading()) return {};
    for (const WorkerHouseVXT* house : platform::FindObjectsOfType<WorkerHouseVXT>())
        for (size_t i = 0; i < house->slots.size(); ++i)
            if (const WorkerSlotVXT* slot = house->slots[i].Get())
                if (std::string f = SlotFlags(house, i, slot); !f.empty()) return f;
    const WorkerHouseVXT* home = WorkerHouseVXT::PlayerHouse();
    if (!home) return {};
    for (const auto& s : home->savers) {
        const WorkerSlotSaverVXT* saver = s.Get();
        const WorkerSlotVXT* slot = saver ? saver->slot.Get() : nullptr;
        if (!slot) continue;
        // World ID and saver ID joined, so saver 3 of world_town gives world_town_3, which the
        // messages print after the key's prefix.
        const std::string key = saver->WorldId() + "_" + saver->ID;
        // During a theft the slot is empty but the store still names its worker, so the one on the
        // carrier stands in for it. Without this, a theft under way would be reported as a
        // mismatch.
        const WorkerVXT* live =
            slot->Worker() ? slot->Worker() : (slot->IsStealing ? CarriedFrom(slot) : nullptr);
        // An opening slot is empty, so the plain comparison below would expect an empty id and
        // fail on the stored box. Here the stored id must instead lead to a lucky box's record;
        // finding no record is a fault as well.
        if (slot->IsOpening) {
            // The box stays stored until the worker it draws sits down: a quit during the spins keeps it.
            const auto all = WorldWorkersExtension::AllWorkers(WorldLoaderVXT::Ins()->currentWorld().get());
            const auto record = all ? all->GetData(saver->WorkerID()) : nullptr;
            if (!record || !record->IsLuckyBox())
                return platform::Format("the store's {0}{1} holds '{2}' while its slot opens a lucky box",
                                        WorkerSlotSaverVXT::kWorkerKey, key, saver->WorkerID());
        } else if (saver->WorkerID() != Id(live))
            return platform::Format("the store's {0}{1} holds '{2}', the player's slot '{3}'",
                                    WorkerSlotSaverVXT::kWorkerKey, key, saver->WorkerID(), Id(live));
        // Runs for opening and stolen slots too, but a saver without a producer has no amount to
        // be compared with.
        if (const MoneyProducerVXT* p = saver->producer.Get();
            p && !SameAmount(saver->Money(), p->CurrentValue()))
            return platform::Format("the store's {0}{1} holds {2}, the slot's producer {3}",
                                    WorkerSlotSaverVXT::kMoneyKey, key, Amount(saver->Money()),
                                    Amount(p->CurrentValue()));
    }
    return {};
}

// What the bots' check remembers of one bot: its state and when that began, and the last spot it
// clearly left and when. The spot is an anchor, not the latest position.
struct Dwell {
    std::string state;
    double since = 0.0;
    platform::Vector3 at;
    double movedAt = 0.0;
};

}  // namespace

// Uses the same rules as SlotConsistency: a worker being stolen still counts for its slot, and an
// opening slot reports the stored box. Slots without a saver are left out, a slot without a
// producer has zero money, and without a house the list is empty.
std::vector<SlotState> PlayerSlots() {
    std::vector<SlotState> out;
    const WorkerHouseVXT* home = WorkerHouseVXT::PlayerHouse();
    if (!home) return out;
    for (const auto& s : home->savers) {
        const WorkerSlotSaverVXT* saver = s.Get();
        const WorkerSlotVXT* slot = saver ? saver->slot.Get() : nullptr;
        if (!slot) continue;
        const WorkerVXT* live =
            slot->Worker() ? slot->Worker() : (slot->IsStealing ? CarriedFrom(slot) : nullptr);
        const MoneyProducerVXT* p = saver->producer.Get();
        out.push_back({saver->ID, slot->IsOpening ? saver->WorkerID() : Id(live),
                       p ? p->CurrentValue() : BigNumber::Zero});
    }
    return out;
}

int PlayerWorkers() {
    const WorkerHouseVXT* home = WorkerHouseVXT::PlayerHouse();
    return home ? static_cast<int>(home->GetUsingSlots().size()) : 0;
}

// The bots' check keeps references to game and checks, so both must outlive its use. It reads the
// bounds at each call, so changing them after adding the check still takes effect. Its memory of
// bots lives inside the function object and lasts from one check to the next.
void AddEconomyInvariants(InvariantTable& table, const SoakGame& game, const StandardChecks& checks) {
    table.Add("worker conservation", [] { return Conservation(); });
    table.Add("slot consistency", [] { return SlotConsistency(); });
    table.Add(
        "bots make progress",
        [&game, &checks, seen = std::map<const StealBot::PlayerBot*, Dwell>()]() mutable -> std::string {
            if (Loading()) return {};
            const double now = game.Time();
            std::set<const StealBot::PlayerBot*> alive;
            for (const StealBot::PlayerBot* bot : platform::FindObjectsOfType<StealBot::PlayerBot>()) {
                const auto* machine = bot->StateMachine();
                // A pooled bot is not marked alive, so its entry is erased below and its times
                // start afresh when it is used again.
                if (!machine || bot->IsInPool) continue;
                alive.insert(bot);
                const platform::Vector3 at = bot->transform()->position();
                // By the state object's type: going back to the previous state leaves the machine's name.
                const std::string state = machine->CurrentState ? typeid(*machine->CurrentState).name() : "";
                Dwell& d = seen[bot];
                // A change of state restarts both clocks. A new bot's entry has an empty state, so
                // its first named state counts as a change.
                if (d.state != state) d = {state, now, at, now};
                // Measured from the anchor, so slow movement adds up: at 0.2 a check, the
                // distances are 0.2, 0.4 and 0.6, and the third counts as moved. Jitter within 0.5
                // never does.
                if ((at - d.at).Magnitude() > 0.5f) {
                    d.at = at;
                    d.movedAt = now;
                }
                const std::string who = "bot " + bot->gameObject()->name();
                const bool patrol = d.state.find("Patrol") != std::string::npos;
                // Patrolling may last any time, so it is judged by movement; the other states are
                // judged by how long they last, even if the bot moves.
                if (patrol && now - d.movedAt > checks.botStillSeconds)
                    return platform::Format("{0} has patrolled on the spot for {1} s", who, now - d.movedAt);
                if (!patrol && now - d.since > checks.botStateSeconds)
                    return platform::Format("{0} has been in state {1} for {2} s", who, d.state,
                                            now - d.since);
            }
            // Drops bots that are gone, as a new bot created at the same address would otherwise
            // inherit the old one's times.
            std::erase_if(seen, [&](const auto& entry) { return !alive.count(entry.first); });
            return {};
        });
}

}  // namespace soak
