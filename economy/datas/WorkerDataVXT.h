#pragma once
// One kind of worker: its look, price, income per second, rarity, the rarer and seasonal look-alikes that
// may stand in for it on the conveyor, and, for a lucky box, the workers the box can turn into.
//
// Records are shared, read-only content; the only state is the bought count, kept in the preference store
// under "worker_bought_count_" + ID and read at every access.

#include <cstddef>
#include <memory>
#include <vector>

#include "economy/datas/LuckyWorker.h"
#include "economy/datas/Rarity.h"
#include "economy/datas/SpawnConfigs.h"
#include "economy/datas/WorkerQuality.h"
#include "framework/data_structures/BigNumber.h"
#include "framework/datas/BaseData.h"
#include "platform/core/Event.h"
#include "play_flow/datas/SkinDataVXT.h"

// Records are always held by shared pointers, so the rare roll can hand back the record itself.
class WorkerDataVXT : public ZOVExtension::BaseData, public std::enable_shared_from_this<WorkerDataVXT> {
  public:
    using BigNumber = ZOVExtension::BigNumber;

    // The rare roll weighs the record itself against at most this many variants (weights 20, 10, 5, 1).
    static constexpr size_t kMaxRareVariants = 4;
    // A record with at least this many lucky entries is a lucky box.
    static constexpr size_t kMinLuckyOutcomes = 2;

    // Raised on every write of a bought count, also when the value does not change: the record and its new
    // count. The record is valid during the dispatch.
    static inline platform::Event<WorkerDataVXT*, int> OnUpdateBoughtCount;

    // "worker_bought_count_" + ID, default 0. The setter stores at once, then raises OnUpdateBoughtCount.
    int BoughtCount() const;
    void SetBoughtCount(int value);
    // Bought when its own count, or the count of any of its rare variants, is above 0: buying a variant
    // marks its base record as bought.
    bool IsBought() const;
    // One more bought (raises OnUpdateBoughtCount).
    void BeBought();

    // What the conveyor shows when this record is picked: the seasonal variant at night while the remote
    // theme flag is on (no rare roll then), otherwise the rare roll. Never none.
    std::shared_ptr<WorkerDataVXT> GetRandomData();
    // The record itself (weight 100) or one of its first four rare variants (20, 10, 5, 1). Variants past
    // the fourth never appear; empty variant entries are skipped.
    std::shared_ptr<WorkerDataVXT> GetRareData();
    std::shared_ptr<WorkerDataVXT> GetHalloweenData() const { return halloweenWorker; }

    // Two or more lucky entries make a lucky box; fewer, an ordinary worker.
    bool IsLuckyBox() const { return luckyWorkers.size() >= kMinLuckyOutcomes; }

    // The member names follow the content fields; the types are named from the global scope.
    ::Rarity Rarity = ::Rarity::Common;
    WorkerQuality Quality = WorkerQuality::Normal;
    ::SizeRarity SizeRarity = ::SizeRarity::Common;
    // Position in its world's conveyor list (a rare or seasonal variant carries its base record's).
    int Index = 0;
    // Rewarded ads that the worker reward point asks for this worker.
    int AdsPrice = 0;
    std::shared_ptr<SkinDataVXT> Skin;
    // Conveyor price; a sale returns half.
    BigNumber Price;
    // Money per second while seated.
    BigNumber Income;
    // Base reward of the bonus-money popup while this record is the next one to buy.
    BigNumber BonusMoney;
    ::SpawnConfigs SpawnConfigs;
    std::vector<std::shared_ptr<WorkerDataVXT>> otherWorkers;
    std::shared_ptr<WorkerDataVXT> halloweenWorker;
    // Seconds before a lucky box can be opened; read for lucky boxes only.
    float timeReady = 0.0f;
    std::vector<LuckyWorker> luckyWorkers;
};
