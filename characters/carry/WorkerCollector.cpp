/*
 * Stores the carried worker as a handle to its pooled object and casts back to ICarriedWorker on
 * each read, so a recycled worker reads as none. Collect stores and hangs it, while Pop takes it
 * off with the effect. The start of a world load takes it off without the effect and sends it
 * back.
 */
#include "characters/carry/WorkerCollector.h"

#include "framework/pool/PoolObjects.h"
#include "platform/core/Log.h"
#include "play_flow/managers/WorldLoaderVXT.h"

ZOV_REGISTER_COMPONENT(WorkerCollector, "WorkerCollector")
    .Field("slot", &WorkerCollector::slot)
    .Field("disapearEffect", &WorkerCollector::disapearEffect);

using ZOVExtension::RecyclableObject;

void WorkerCollector::Awake() {
    Own(WorldLoaderVXT::OnLoadWorldStart.Subscribe([this] {
        // Take empties the handle first, so the collector no longer counts as carrying while the
        // worker is seated again.
        if (ICarriedWorker* worker = Take()) worker->BackToLastSlot();
    }));
}

ICarriedWorker* WorkerCollector::CollectedWorker() const {
    return dynamic_cast<ICarriedWorker*>(Carried(collectedWorker));
}

bool WorkerCollector::Collect(ICarriedWorker* worker) {
    if (!worker) return false;
    auto* pooled = dynamic_cast<RecyclableObject*>(worker);
    if (!pooled) {
        platform::Log::Error("WorkerCollector: a carried worker must be a pooled object");
        return false;
    }
    // The worker already carried passes this test and is simply hung at the slot again.
    if (ICarriedWorker* current = CollectedWorker(); current && current != worker) return false;
    collectedWorker = pooled;
    UpdateSlot();
    return true;
}

void WorkerCollector::UpdateSlot() {
    RecyclableObject* worker = Carried(collectedWorker);
    if (!worker) return;
    platform::Transform* t = worker->transform();
    t->SetParent(Slot(), true);
    // Set after parenting, because these values are relative to the slot.
    t->SetLocalScale(platform::Vector3::One());
    t->SetLocalPosition(platform::Vector3::Zero());
    t->SetLocalEulerAngles(platform::Vector3::Zero());
}

ICarriedWorker* WorkerCollector::Take() {
    ICarriedWorker* worker = CollectedWorker();
    collectedWorker.Reset();
    return worker;
}

ICarriedWorker* WorkerCollector::Pop() {
    ICarriedWorker* worker = Take();
    PlayDissapearEffect();
    return worker;
}

void WorkerCollector::PlayDissapearEffect() {
    if (!disapearEffect) return;
    if (auto* pool = ZOVExtension::PoolObjects::Ins())
        pool->Spawn<RecyclableObject>(disapearEffect, Slot()->position());
}
