#include "economy/points/GetWorkerPoint.h"

#include "economy/houses/WorkerHouseVXT.h"
#include "framework/pool/PoolObjects.h"
#include "platform/core/GameObject.h"
#include "play_flow/managers/AppManagerVXT.h"

ZOV_REGISTER_COMPONENT(GetWorkerPoint, "GetWorkerPoint")
    .Field("data", &GetWorkerPoint::data)
    .Field("workerTemplate", &GetWorkerPoint::workerTemplate)
    .Field("spawnPoint", &GetWorkerPoint::spawnPoint)
    .Field("typeWatchAds", &GetWorkerPoint::typeWatchAds)
    .Field("triggerAds", &GetWorkerPoint::triggerAds)
    .Field("watchAds", &GetWorkerPoint::watchAds)
    .Field("callSpawn", &GetWorkerPoint::callSpawn);

void GetWorkerPoint::Start() {
    SpawnWorker();
    readySpawn = true;
    SetupAds();
}

void GetWorkerPoint::Update() {
    // The caller restarts itself at every firing, whether or not a worker is due.
    if (callSpawn.Call() && !readySpawn) ReSpawn();
}

void GetWorkerPoint::SpawnWorker() {
    auto* pool = ZOVExtension::PoolObjects::Ins();
    if (!pool || !workerTemplate || !data) return;
    platform::Transform* at = spawnPoint.Get() ? spawnPoint.Get() : transform();
    auto* spawned = pool->Spawn<WorkerVXT>(workerTemplate, platform::Handle<platform::Transform>(at));
    if (!spawned) return;
    spawned->transform()->SetLocalPosition(platform::Vector3::Zero());
    spawned->transform()->SetLocalEulerAngles(platform::Vector3::Zero());
    spawned->SetData(data);
    // Marked bought: it has no buy button and stands still.
    spawned->SetBuyState(true);
    worker = platform::Handle<WorkerVXT>(spawned);
}

void GetWorkerPoint::ReSpawn() {
    SpawnWorker();
    ActiveAndDeactiveAds(true);
    readySpawn = true;
}

std::optional<int> GetWorkerPoint::AdsPrice() const {
    if (!data) return std::nullopt;
    return data->AdsPrice;
}

std::function<bool()> GetWorkerPoint::SpendCheck() const {
    return [] { return CheckSlot(); };
}

bool GetWorkerPoint::CheckSlot() {
    if (WorkerHouseVXT::CanAcquireAvailableSlot()) return true;
    if (AppManagerVXT* app = AppManagerVXT::Ins()) app->ShowNotify(WorkerVXT::kFullSlot);
    return false;
}

void GetWorkerPoint::Get() {
    // The house may have filled while the ads played: the offer then stays for later.
    if (!readySpawn || !CheckSlot()) return;
    WorkerHouseVXT* house = WorkerHouseVXT::PlayerHouse();
    WorkerSlotVXT* slot = house ? house->AcquireAvailableSlot() : nullptr;
    if (!slot) return;
    ActiveAndDeactiveAds(false);
    if (WorkerVXT* w = worker.Get()) w->MoveToSlot(slot);
    // The worker walking home is the house's now, no longer the point's.
    worker.Reset();
    readySpawn = false;
}
