#include "economy/datas/WorkerDataVXT.h"

#include <algorithm>
#include <array>
#include <string>

#include "framework/common/WeightRandomizer.h"
#include "framework/extensions/PrefsExtension.h"
#include "platform/prefs/PreferenceStore.h"
#include "play_flow/AppRemoteDatasVXT.h"
#include "play_flow/time_event/TimeEventManager.h"

ZOV_REGISTER_VALUE(SpawnConfigs)
    .Field("DistancePower", &SpawnConfigs::DistancePower)
    .Field("UseIncome", &SpawnConfigs::UseIncome)
    .Field("HighestOffset", &SpawnConfigs::HighestOffset);

ZOV_REGISTER_VALUE(LuckyWorker)
    .Field("luckyWorker", &LuckyWorker::luckyWorker)
    .Field("Ratio", &LuckyWorker::Ratio);

ZOV_CONTENT_REGISTRAR(WorkerDataVXT) =
    ZOVExtension::BaseData::RegisterFields(
        platform::TypeRegistry::Instance().Record<WorkerDataVXT>("WorkerDataVXT"))
        .Field("Rarity", &WorkerDataVXT::Rarity)
        .Field("Quality", &WorkerDataVXT::Quality)
        .Field("SizeRarity", &WorkerDataVXT::SizeRarity)
        .Field("Index", &WorkerDataVXT::Index)
        .Field("AdsPrice", &WorkerDataVXT::AdsPrice)
        .Field("Skin", &WorkerDataVXT::Skin)
        .Field("Price", &WorkerDataVXT::Price)
        .Field("Income", &WorkerDataVXT::Income)
        .Field("BonusMoney", &WorkerDataVXT::BonusMoney)
        .Field("SpawnConfigs", &WorkerDataVXT::SpawnConfigs)
        .Field("otherWorkers", &WorkerDataVXT::otherWorkers)
        .Field("halloweenWorker", &WorkerDataVXT::halloweenWorker)
        .Field("timeReady", &WorkerDataVXT::timeReady)
        .Field("luckyWorkers", &WorkerDataVXT::luckyWorkers);

namespace {

// Weights of the record itself and of its first, second, third and fourth rare variant.
constexpr std::array<float, 1 + WorkerDataVXT::kMaxRareVariants> kRareWeights{100.0f, 20.0f, 10.0f, 5.0f,
                                                                              1.0f};

// One buffer, refilled for each read: the generator reads every worker's count whenever it spawns one, and
// a new key string each time would allocate. The view lasts until the next call (main thread only).
std::string_view BoughtCountKey(const std::string& id) {
    static std::string key;
    key.assign("worker_bought_count_");
    key += id;
    return key;
}

}  // namespace

int WorkerDataVXT::BoughtCount() const {
    return ZOVExtension::PrefsExtension::GetCount(BoughtCountKey(ID));
}

void WorkerDataVXT::SetBoughtCount(int value) {
    platform::PlayerPrefs::SetInt(BoughtCountKey(ID), value);
    OnUpdateBoughtCount(this, value);
}

bool WorkerDataVXT::IsBought() const {
    if (BoughtCount() > 0) return true;
    return std::any_of(otherWorkers.begin(), otherWorkers.end(),
                       [](const auto& variant) { return variant && variant->BoughtCount() > 0; });
}

void WorkerDataVXT::BeBought() {
    SetBoughtCount(ZOVExtension::PrefsExtension::NextCount(BoughtCount()));
}

std::shared_ptr<WorkerDataVXT> WorkerDataVXT::GetRandomData() {
    // Without the day/night manager it is day; without the remote values the flag keeps its default (on).
    const auto* timeEvents = TimeEventManager::Ins();
    const bool night = timeEvents && !timeEvents->isDay;
    const auto* remote = AppRemoteDatasVXT::Ins();
    const bool themeOn = remote ? remote->themeHalloween : true;
    if (night && halloweenWorker && themeOn) return halloweenWorker;
    return GetRareData();
}

std::shared_ptr<WorkerDataVXT> WorkerDataVXT::GetRareData() {
    if (otherWorkers.empty()) return shared_from_this();
    // Drawn on every spawn: one list kept for every draw (refilled, so its storage is reused) of plain
    // pointers, which the caller's records outlive.
    thread_local ZOVExtension::WeightRandomizer<WorkerDataVXT*> randomizer;
    auto& items = randomizer.Items();
    items.clear();
    items.emplace_back(this, kRareWeights[0]);
    // More than four variants is reported by the content check; the ones past the fourth never show.
    const size_t count = std::min(otherWorkers.size(), kMaxRareVariants);
    for (size_t i = 0; i < count; ++i)
        if (otherWorkers[i]) items.emplace_back(otherWorkers[i].get(), kRareWeights[i + 1]);
    WorkerDataVXT* picked = randomizer.GetRandomItem();
    items.clear();
    return picked ? picked->shared_from_this() : nullptr;
}
