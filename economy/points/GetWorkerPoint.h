#pragma once
// A worker reward point on the map: it always offers the same worker, standing on the point, for a number
// of rewarded ads (the record's AdsPrice, paid from the watched-ads bank). By the remote "trigger_ads" flag
// the ads are asked for after the player has stood 1 s in the point's ring (the player is pushed back out),
// or on a tap of its button. Once paid, the worker walks into the player's house like a bought one (into
// the first free slot, or into the cheapest worker's after that one is sold) and earns there; no money is
// spent and no bought count changes, so the conveyor's choices stay as they were.
//
// A slot is looked for before any ad is spent: with none to be had the point says "Full Slot" and keeps
// its offer. States: offering (readySpawn, a worker on the point) -> taken (Get) -> offering again at the
// first firing of callSpawn after that.

#include <memory>

#include "economy/datas/WorkerDataVXT.h"
#include "economy/points/RewardAdsPoint.h"
#include "economy/workers/WorkerVXT.h"
#include "framework/common/DelayCaller.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

// The ads cost data's AdsPrice.
class GetWorkerPoint : public platform::RegisteredComponent<GetWorkerPoint, RewardAdsPoint> {
  public:
    // The offered worker.
    std::shared_ptr<WorkerDataVXT> data;
    // The pooled worker shown on the point.
    std::shared_ptr<platform::Prefab> workerTemplate;
    platform::Handle<platform::Transform> spawnPoint;
    // The worker on offer; none once taken.
    platform::Handle<WorkerVXT> worker;
    // Polled each frame; a firing while nothing is on offer brings a new worker (delay set in the scene,
    // seconds of game time).
    ZOVExtension::DelayCaller callSpawn;
    // A worker is on offer.
    bool readySpawn = false;

    // The ads are paid: the worker walks into the player's house. Refused with "Full Slot" when the house
    // has no slot to give (the offer stays).
    void Get() override;
    // A new worker on the point and its ads button shown again.
    void ReSpawn();

  protected:
    void Start() override;
    void Update() override;
    std::optional<int> AdsPrice() const override;
    // A slot is looked for before any ad is spent.
    std::function<bool()> SpendCheck() const override;

  private:
    void SpawnWorker();
    // True when the player's house can take the worker; otherwise says "Full Slot".
    static bool CheckSlot();
};
