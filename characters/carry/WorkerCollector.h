#pragma once
// Carries at most one stolen worker, hung at the slot (for the player, the skin model's steal slot). The
// worker is held by handle: one that is destroyed or recycled elsewhere is simply no longer carried. When a
// world starts to unload, a carried worker goes back to the slot it was taken from while that slot still
// exists, so it never outlives its world hanging from a persistent carrier.

#include <memory>

#include "characters/carry/ICarriedWorker.h"
#include "characters/carry/ItemStorageVXT.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"

class WorkerCollector : public platform::RegisteredComponent<WorkerCollector, ItemStorageVXT> {
  public:
    // Pooled effect spawned at the slot when a worker is taken off.
    std::shared_ptr<platform::Prefab> disapearEffect;

    // The carried worker; none when empty. Valid for this frame.
    ICarriedWorker* CollectedWorker() const;
    bool HasCollectedWorker() const { return CollectedWorker() != nullptr; }

    // Carries the worker and hangs it at the slot. Refused (false, nothing changes) for none, for a worker
    // that is not a pooled object, and while another worker is carried: a second one would be left behind
    // hanging from the slot with no one to return it.
    bool Collect(ICarriedWorker* worker);
    // The carried worker at the slot: unit scale, zero local position and angles.
    void UpdateSlot() override;
    // Takes the carried worker off (none when empty) and plays the disappear effect, also when empty.
    ICarriedWorker* Pop();
    void PlayDissapearEffect();

  protected:
    void Awake() override;

  private:
    ICarriedWorker* Take();

    platform::Handle<ZOVExtension::RecyclableObject> collectedWorker;
};
