#include "economy/points/GetWorkerPoint.h"

#include "characters/player/PlayerVXT.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "framework/pool/PoolObjects.h"
#include "platform/core/GameObject.h"
#include "play_flow/managers/AppManagerVXT.h"
#include "play_flow/managers/DataManagerVXT.h"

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

void GetWorkerPoint::SetupAds() {
    typeWatchAds = RewardAdsButtons::RemoteKind(typeWatchAds);
    const bool ring = typeWatchAds == TypeWatchAds::TriggerAds;
    RewardAdsButtons::ShowKind(triggerAds, watchAds, ring);
    ZOVExtension::GUI::IWorldButtonPoint* button = ring ? triggerAds.Get() : watchAds.Get();
    if (!button) return;
    const platform::Handle<GetWorkerPoint> self(this);
    button->SetOnGetSucess([self] {
        if (GetWorkerPoint* point = self.Get()) point->Get();
    });
    button->SetTotal(data ? data->AdsPrice : 0);
    // The tap button spends the ads itself: a slot is looked for before it does.
    if (!ring) button->SetSpendCheck([] { return CheckSlot(); });
}

void GetWorkerPoint::ActiveAndDeactiveAds(bool show) {
    RewardAdsButtons::Show(typeWatchAds == TypeWatchAds::TriggerAds ? triggerAds : watchAds, show);
}

bool GetWorkerPoint::CheckSlot() {
    if (WorkerHouseVXT::CanAcquireAvailableSlot()) return true;
    if (AppManagerVXT* app = AppManagerVXT::Ins()) app->ShowNotify(WorkerVXT::kFullSlot);
    return false;
}

void GetWorkerPoint::OnPlayerEnter(PlayerVXT* player) {
    // The ring dies with its button; the handles cover this point and the player going first.
    RewardAdsButtons::StartRing(triggerAds, [self = platform::Handle<GetWorkerPoint>(this),
                                             who = platform::Handle<PlayerVXT>(player)] {
        if (GetWorkerPoint* point = self.Get()) point->OnRingFilled(who);
    });
}

void GetWorkerPoint::OnPlayerExit(PlayerVXT* /*player*/) {
    RewardAdsButtons::StopRing(triggerAds);
}

void GetWorkerPoint::OnRingFilled(platform::Handle<PlayerVXT> player) {
    RewardAdsButtons::PushBack(player.Get());
    if (!CheckSlot()) return;
    DataManagerVXT* bank = DataManagerVXT::Ins();
    const ZOVExtension::GUI::IWorldButtonPoint* ring = triggerAds.Get();
    if (!bank || !ring || !data) return;
    // The ad ends frames later; the point may be gone by then.
    bank->SpendAds(data->AdsPrice, ring->Location(), [self = platform::Handle<GetWorkerPoint>(this)] {
        if (GetWorkerPoint* point = self.Get()) point->Get();
    });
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
