#pragma once
// A worker house for the rival-bot tests: the world's fake house (tests/support) with slots that hold a
// record ID, a barrier counted on game time, and a journal line for every purchase, sale, theft, return,
// delivery and lock.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "characters/carry/WorkerCollector.h"
#include "characters/player/PlayerVXT.h"
#include "economy/bots/IBotHouse.h"
#include "economy/workers/WorkerVXT.h"
#include "platform/content/Resources.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Time.h"
#include "tests/support/FakeWorldHouse.h"

namespace economy::testing {

class FakeBotHouse;

// A worker taken by a thief: it knows the slot it came from and goes back there.
class StolenWorker : public WorkerVXT {
  public:
    platform::Handle<FakeBotHouse> from;
    // Set by StealWorker together with from; BackToLastSlot uses it as an index whenever from
    // still resolves.
    int slot = -1;
    void BackToLastSlot() override;
};

class FakeBotHouse : public test_support::FakeWorldHouse, public IBotHouse {
  public:
    struct Slot {
        std::shared_ptr<WorkerDataVXT> data;
        // True while the record is out with a thief. data stays set meanwhile, so the slot counts
        // as occupied and FirstFree passes over it.
        bool stolen = false;
        std::string id() const { return data ? data->ID : std::string(); }
        platform::Handle<platform::Transform> point;
    };

    std::vector<Slot> slots;
    platform::Handle<platform::Transform> start;
    platform::Handle<platform::Transform> steal;
    platform::Handle<platform::Transform> barrierPoint;
    platform::Handle<PlayerVXT> stealingPlayer;
    // The barrier: locked until this game time; each lock adds baseLock from now.
    float lockedUntil = 0.0f;
    // Far enough back that a wait of less than 1000 s counted from it is already over at game time
    // 0.
    float lastUnlockTime = -1000.0f;
    float baseLock = 20.0f;
    int purchases = 0;
    int sales = 0;
    int locks = 0;
    int deliveries = 0;

    void Note(const std::string& line) const {
        if (journal) journal->push_back(gameObject()->name() + ": " + line);
    }
    int Occupied() const {
        return static_cast<int>(
            std::count_if(slots.begin(), slots.end(), [](const Slot& s) { return s.data != nullptr; }));
    }
    int FirstFree() const {
        for (size_t i = 0; i < slots.size(); ++i)
            if (!slots[i].data) return static_cast<int>(i);
        return -1;
    }
    // Besides opening the barrier it stamps the time. A lock that merely runs out leaves
    // lastUnlockTime as it was.
    void Unlock() {
        lockedUntil = 0.0f;
        lastUnlockTime = platform::Time::time();
    }

    // ---- both
    platform::Transform* StartPoint() const override { return start.Get(); }
    // ---- IBotHouse
    platform::Transform* StealPoint() const override { return steal.Get(); }
    int SlotCount() const override { return static_cast<int>(slots.size()); }
    int AvailableCount() const override { return SlotCount() - Occupied(); }
    bool SlotHasWorker(int i) const override { return slots[static_cast<size_t>(i)].data != nullptr; }
    bool CanStealSlot(int i) const override {
        return SlotHasWorker(i) && !slots[static_cast<size_t>(i)].stolen;
    }
    platform::Transform* SlotMovePoint(int i) const override {
        return slots[static_cast<size_t>(i)].point.Get();
    }
    bool MoveToFreeSlot(WorkerVXT* worker) override {
        const int free = FirstFree();
        if (free < 0 || !worker || !worker->Data()) return false;
        slots[static_cast<size_t>(free)].data = worker->Data();
        ++purchases;
        Note("bought " + worker->Data()->ID + " into " + std::to_string(free));
        // Off the conveyor, as a seated worker leaves it.
        worker->SetBuyState(true);
        worker->Recycle();
        if (auto handler = worker->OnCollected) handler(worker);
        return true;
    }
    void RemoveWorker(int i) override {
        ++sales;
        Note("sold " + slots[static_cast<size_t>(i)].id() + " from " + std::to_string(i));
        slots[static_cast<size_t>(i)].data.reset();
    }
    WorkerVXT* StealWorker(int i) override {
        if (!CanStealSlot(i)) return nullptr;
        Slot& s = slots[static_cast<size_t>(i)];
        auto* w = platform::GameObject::Create("Stolen " + s.id())->AddComponent<StolenWorker>();
        w->SetData(s.data);
        w->SetBuyState(true);
        w->from = this;
        w->slot = i;
        s.stolen = true;
        Note("stolen " + s.id() + " from " + std::to_string(i));
        return w;
    }
    void DeliverStolen(WorkerCollector* collector, const char* thief) override {
        // As the real house: a full house takes nothing, the carrier keeps the worker.
        if (FirstFree() < 0) return;
        auto* w = dynamic_cast<StolenWorker*>(collector->Pop());
        if (!w) return;
        FakeBotHouse* robbed = w->from.Get();
        const std::string id = w->CarriedWorkerID();
        if (robbed)
            robbed->slots[static_cast<size_t>(w->slot)] =
                Slot{nullptr, false, robbed->slots[static_cast<size_t>(w->slot)].point};
        const int free = FirstFree();
        if (free >= 0) slots[static_cast<size_t>(free)].data = w->Data();
        ++deliveries;
        Note(std::string("delivered ") + id + " by " + thief);
        w->gameObject()->SetActive(false);
    }
    PlayerVXT* StealingPlayer() const override { return stealingPlayer.Get(); }
    float BarrierTimeLock() const override { return std::max(0.0f, lockedUntil - platform::Time::time()); }
    bool IsBarrierLocked() const override { return BarrierTimeLock() > 0.0f; }
    float BarrierLastUnlockTime() const override { return lastUnlockTime; }
    void LockBarrier() override {
        lockedUntil = std::max(lockedUntil, platform::Time::time()) + baseLock;
        ++locks;
        Note("locked");
    }
    platform::Transform* BarrierMovePoint() const override { return barrierPoint.Get(); }
};

inline void StolenWorker::BackToLastSlot() {
    // The record never left the slot, so clearing the mark completes the return. If the house is
    // gone, the worker is just switched off.
    if (FakeBotHouse* house = from.Get()) {
        house->slots[static_cast<size_t>(slot)].stolen = false;
        house->Note("returned " + CarriedWorkerID() + " to " + std::to_string(slot));
    }
    gameObject()->SetActive(false);
}

}  // namespace economy::testing
