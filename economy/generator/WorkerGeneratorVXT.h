#pragma once
// Feeds the conveyor of the current world: fills it when the world starts, then sends one worker from the
// conveyor's start every delaySpawnTime seconds of game time. Which worker is the economy's pacing: a
// choice weighted by closeness to the player's buying power, a chance of a lucky box, and pity counters
// that make sure the player regularly sees the best worker owned, the one the money can buy, and one of the
// two just above the best owned.
//
// Lifetime: a scene singleton of the world scene; the pity counters start from their scene values with
// each world scene. States: waiting for the data and the world's manager, pre-filling, running. Conveyor
// workers are pooled under the generator and belong to `workers` from their spawn until they leave the
// conveyor. Main thread only.
//
// Sections of the source: start-up and cadence | spawning | the choice | pity | buying power.

#include <memory>
#include <vector>

#include "economy/datas/ListWorkerDataVXT.h"
#include "economy/generator/PityTry.h"
#include "economy/workers/WorkerVXT.h"
#include "framework/common/FixedCooldownTimer.h"
#include "framework/common/Singleton.h"
#include "framework/common/WeightRandomizer.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "play_flow/datas/WorldDataVXT.h"

class WorkerGeneratorVXT
    : public platform::RegisteredComponent<WorkerGeneratorVXT, ZOVExtension::Singleton<WorkerGeneratorVXT>> {
  public:
    using BigNumber = ZOVExtension::BigNumber;
    using WorkerPtr = std::shared_ptr<WorkerDataVXT>;

    // Lucky-box chance per spawn is clamped to this range.
    static constexpr float kMinLuckyRate = 0.0001f;
    static constexpr float kMaxLuckyRate = 1.0f;
    // Game seconds between two pre-fill spawns.
    static constexpr float kPrefillInterval = 0.1f;

    // The current world and its lists; none until the data is in (or when the world has no such list).
    std::shared_ptr<WorldDataVXT> CurrentWorld() const;
    std::shared_ptr<ListWorkerDataVXT> WorkerData() const;
    std::shared_ptr<ListWorkerDataVXT> LuckyData() const;

    // One new worker on the conveyor at initPosition, walking to the end point, showing the generator's
    // choice followed by that record's seasonal or rare stand-in (LastShown). None when the world has no
    // conveyor workers (nothing chosen), or when there is no worker template (the choice still counts).
    virtual WorkerVXT* SpawnWorker(const platform::Vector3& initPosition);
    // SpawnWorker at the start point.
    WorkerVXT* CreateWorker();
    // The record the last spawn showed; none before the first or after a spawn with nothing to choose.
    const WorkerPtr& LastShown() const { return lastShown; }

    // The conveyor workers not yet bought, and those of them the rival bots may take; valid this frame.
    std::vector<WorkerVXT*> Workers() const;
    std::vector<WorkerVXT*> BotBuyableWorkers() const;
    // The same, written into `out` (cleared first) so a caller asking every step can keep its buffer.
    void BotBuyableWorkers(std::vector<WorkerVXT*>& out) const;
    // The conveyor workers (in spawn order) that show a record with data's ID.
    std::vector<WorkerVXT*> GetWorker(const WorkerDataVXT* data) const;
    // The same, written into `out` (cleared first), for the guides that look every frame.
    void GetWorker(const WorkerDataVXT* data, std::vector<WorkerVXT*>& out) const;
    // A conveyor worker was bought, taken or reached the end: it leaves both lists.
    void OnWorkerCollected(WorkerVXT* worker);

    // The record for the next spawn: a lucky box, a worker owed by a pity counter, or the weighted pick.
    // None when the world has no conveyor workers.
    WorkerPtr GetRandomData();
    // Refreshes the expected, affordable, highest bought and next workers from the bought state and money.
    void CalculateConfigs();
    // The worker a pity counter owes (that counter reset), or none.
    WorkerPtr GetPityData();
    // After a weighted pick: each counter resets when the pick is its worker, else counts one more miss.
    void UpdatePityCount(const WorkerDataVXT* randItem);

    // The highest conveyor position from the last down to 1 whose Price is strictly below big; 0 if none.
    int CanBuyIndex(const BigNumber& big) const;
    // The same walk over the lucky boxes.
    int CanLuckyIndex(const BigNumber& big) const;
    // The current world's money plus what waits in the producers of the player's house.
    BigNumber GetExpectIncome() const;
    // The affordable worker when the highest bought record's SpawnConfigs use income, else the expected one.
    WorkerPtr CanBuyWorker() const;
    // The points the pre-fill spawns on: the conveyor resampled every workerMoveSpeed x delaySpawnTime
    // (first and last kept), without its last point.
    std::vector<platform::Vector3> PrefillPoints() const;

    bool IsInitialized() const { return isInitialized; }
    int HighestBoughtIndex() const { return highestBoughtIndex; }
    int NearestIndex() const { return nearestIndex; }
    const WorkerPtr& CurrentLevelWorker() const { return currentLevelWorker; }
    const WorkerPtr& ExpectBuyWorker() const { return expectBuyWorker; }
    const std::vector<WorkerPtr>& NextWorkers() const { return nextWorkers; }
    // The weight of conveyor position i in the weighted pick around nearest (a power of 0 or less is 1).
    static float DistanceWeight(int i, int nearest, float distancePower);

    // Scene fields.
    // The pooled worker that walks the conveyor.
    std::shared_ptr<platform::Prefab> workerTemplate;
    platform::Handle<platform::Transform> startPoint;
    platform::Handle<platform::Transform> endPoint;
    float workerMoveSpeed = 2.0f;  // units per second
    float delaySpawnTime = 2.0f;   // seconds of game time between two regular spawns
    PityTry buyablePity;           // the worker the money can buy
    PityTry currentPity;           // the highest bought worker (only while income weighting is off)
    PityTry nextPity;              // one of the two workers above the highest bought
    float luckySpawnRate = 0.05f;  // chance per spawn, [0.0001, 1]
    PityTry luckyPity;

  protected:
    void Start() override;
    void Update() override;

  private:
    platform::Routine IEInit();
    // The lucky box this spawn would be, or none when the branch is skipped (no boxes, or the box there has
    // fewer than two outcomes).
    WorkerPtr LuckyCandidate(const ListWorkerDataVXT& luckys) const;
    WorkerPtr WeightedPick(const ListWorkerDataVXT& workers);
    bool UseIncome() const;

    ZOVExtension::FixedCooldownTimer generateTimer;
    bool isInitialized = false;
    int highestBoughtIndex = 0;
    int nearestIndex = 0;
    WorkerPtr currentLevelWorker;
    WorkerPtr expectBuyWorker;
    WorkerPtr canBuyWorker;
    std::vector<WorkerPtr> nextWorkers;
    // Kept between spawns so a spawn reuses its storage. Holds conveyor positions.
    ZOVExtension::WeightRandomizer<int> distanceRandomizer;
    bool reportedEmpty = false;
    bool reportedNoTemplate = false;
    WorkerPtr lastShown;
    std::vector<platform::Handle<WorkerVXT>> workers;
    std::vector<platform::Handle<WorkerVXT>> botBuyableWorkers;
};
