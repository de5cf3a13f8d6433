#pragma once
// A worker house as a rival bot uses it: its own house (buying, selling, its barrier, its points) and the
// player's house it steals from. Slots are named by their index in the house. The houses implement this;
// the bot holds them by handle and asks again every frame.

#include "platform/core/Transform.h"

class PlayerVXT;
class WorkerCollector;
class WorkerVXT;

class IBotHouse {
  public:
    // Where the owner starts and where a bot is put back when it is sent home; none without one.
    virtual platform::Transform* StartPoint() const = 0;
    // Where a thief delivers a stolen worker; none without one.
    virtual platform::Transform* StealPoint() const = 0;

    // Number of slots, free or not.
    virtual int SlotCount() const = 0;
    // Slots without a worker (the house's available count).
    virtual int AvailableCount() const = 0;
    // The slot holds a worker (seated or walking in). A worker carried off by a thief no longer counts.
    virtual bool SlotHasWorker(int slot) const = 0;
    // The slot holds a worker a thief may take now (seated, not already being stolen).
    virtual bool CanStealSlot(int slot) const = 0;
    // Where a visitor stands to use the slot; none without one.
    virtual platform::Transform* SlotMovePoint(int slot) const = 0;

    // Sends a conveyor worker to the first free slot without payment and without counting it bought;
    // false (nothing changes) when no slot is free.
    virtual bool MoveToFreeSlot(WorkerVXT* worker) = 0;
    // Empties the slot: its worker is sold for no money.
    virtual void RemoveWorker(int slot) = 0;
    // Takes the slot's worker for a thief to carry; the slot stays marked until the worker is delivered or
    // comes back. None when the slot has no stealable worker.
    virtual WorkerVXT* StealWorker(int slot) = 0;
    // Delivers what the collector carries: a new worker of that record in a free slot of this house, the
    // robbed slot freed, the theft reported with the thief's kind ("bot").
    virtual void DeliverStolen(WorkerCollector* collector, const char* thief) = 0;
    // The player stealing from the first of this house's slots being robbed; none when nobody steals.
    virtual PlayerVXT* StealingPlayer() const = 0;

    // The barrier: seconds of lock left, locked now, game time it was last broken, and locking it for its
    // base time. Where a bot stands to lock it; none without one.
    virtual float BarrierTimeLock() const = 0;
    virtual bool IsBarrierLocked() const = 0;
    virtual float BarrierLastUnlockTime() const = 0;
    virtual void LockBarrier() = 0;
    virtual platform::Transform* BarrierMovePoint() const = 0;

  protected:
    ~IBotHouse() = default;
};

ZOV_KEEP_COMPONENT_LIST(IBotHouse);
