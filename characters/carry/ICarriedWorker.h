#pragma once
// What a carrier needs of a stolen worker. Workers belong to the economy, above the characters, so the
// worker collector knows them only through this; the economy's worker implements it. The implementer is a
// pooled object (a RecyclableObject): the collector hangs its transform from the carry slot.

#include <string>

class ICarriedWorker {
  public:
    // The worker record's ID; empty without a record.
    virtual std::string CarriedWorkerID() const = 0;
    // Seats the worker again in the slot it was taken from.
    virtual void BackToLastSlot() = 0;

  protected:
    ~ICarriedWorker() = default;
};
