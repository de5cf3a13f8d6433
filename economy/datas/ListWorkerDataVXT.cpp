/*
 * Reduces the player's progress to one record, the highest bought, and derives the next purchase
 * and the bots' buying range from it. The other queries all go through GetHighestBought, so a
 * change to its rule moves them together.
 */
#include "economy/datas/ListWorkerDataVXT.h"

#include "framework/extensions/ListExtension.h"

ZOV_CONTENT_REGISTRAR(ListWorkerDataVXT) =
    ZOVExtension::ListBaseData<WorkerDataVXT>::RegisterFields(
        platform::TypeRegistry::Instance().Record<ListWorkerDataVXT>("ListWorkerDataVXT"))
        .Field("MaxLevelGap", &ListWorkerDataVXT::MaxLevelGap);

std::shared_ptr<WorkerDataVXT> ListWorkerDataVXT::GetHighestBought() const {
    if (Datas.empty()) return nullptr;
    // The index is unsigned, so the loop must stop at 1; a test for 0 or more would always hold
    // and wrap round. A list of one skips the loop and yields its front.
    for (size_t i = Datas.size() - 1; i >= 1; --i)
        if (Datas[i] && Datas[i]->IsBought()) return Datas[i];
    return Datas.front();
}

std::shared_ptr<WorkerDataVXT> ListWorkerDataVXT::GetNextBuyWorker() const {
    const auto highest = GetHighestBought();
    if (!highest) return nullptr;
    return ZOVExtension::ListExtension::GetElementClamp(Datas, highest->Index + 1);
}

std::vector<std::shared_ptr<WorkerDataVXT>> ListWorkerDataVXT::GetBotBuyableWorkers() const {
    std::vector<std::shared_ptr<WorkerDataVXT>> result;
    const auto highest = GetHighestBought();
    if (!highest) return result;
    // With the highest bought at Index 3 and MaxLevelGap 2, this gives Index 3, 4 and 5, while
    // CanBotBuy would also accept 0 to 2.
    for (const auto& data : Datas)
        if (data && data->Index >= highest->Index && data->Index <= highest->Index + MaxLevelGap)
            result.push_back(data);
    return result;
}

bool ListWorkerDataVXT::CanBotBuy(const WorkerDataVXT* data) const {
    const auto highest = GetHighestBought();
    if (!data || !highest) return false;
    return data->Index <= highest->Index + MaxLevelGap;
}

std::vector<std::shared_ptr<ZOVExtension::BaseData>> ListWorkerDataVXT::BotBuyableWorkers() const {
    const auto workers = GetBotBuyableWorkers();
    return {workers.begin(), workers.end()};
}

int ListWorkerDataVXT::HighestBoughtIndex() const {
    const auto highest = GetHighestBought();
    return highest ? highest->Index : 0;
}
