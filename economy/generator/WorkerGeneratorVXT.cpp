#include "economy/generator/WorkerGeneratorVXT.h"

#include <algorithm>
#include <cmath>

#include "economy/datas/WorkerContentCheck.h"
#include "economy/datas/WorldWorkersExtension.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "framework/extensions/ListExtension.h"
#include "framework/extensions/Vector3Extension.h"
#include "framework/pool/PoolObjects.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "play_flow/managers/DataManagerVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"

using ZOVExtension::ListExtension;

// The running count is registered beside the limit, so a scene can start a counter part-way: with
// a limit of 10 and a count of 8, two more misses make it owed.
ZOV_REGISTER_VALUE(PityTry).Field("MaxTry", &PityTry::MaxTry).Field("tryCount", &PityTry::tryCount);

ZOV_REGISTER_COMPONENT(WorkerGeneratorVXT, "WorkerGeneratorVXT")
    .Field("workerTemplate", &WorkerGeneratorVXT::workerTemplate)
    .Field("startPoint", &WorkerGeneratorVXT::startPoint)
    .Field("endPoint", &WorkerGeneratorVXT::endPoint)
    .Field("workerMoveSpeed", &WorkerGeneratorVXT::workerMoveSpeed)
    .Field("delaySpawnTime", &WorkerGeneratorVXT::delaySpawnTime)
    .Field("buyablePity", &WorkerGeneratorVXT::buyablePity)
    .Field("currentPity", &WorkerGeneratorVXT::currentPity)
    .Field("nextPity", &WorkerGeneratorVXT::nextPity)
    .Field("luckySpawnRate", &WorkerGeneratorVXT::luckySpawnRate)
    .Field("luckyPity", &WorkerGeneratorVXT::luckyPity);

// ---------------------------------------------------------------------------------------------------------
// Start-up and cadence

void WorkerGeneratorVXT::Start() {
    nextWorkers.clear();
    workers.clear();
    botBuyableWorkers.clear();
    StartCoroutine(IEInit());
}

platform::Routine WorkerGeneratorVXT::IEInit() {
    // Both waits test the manager pointer before using it, because Ins() may still be null while
    // the scene starts.
    co_await platform::WaitUntil([] {
        const auto* data = DataManagerVXT::Ins();
        return data && data->IsLoaded();
    });
    // The world's manager has handed out the houses (the player's house is known from then on).
    co_await platform::WaitUntil([] {
        const auto* gameplay = GameplayManagerVXT::Ins();
        return gameplay && gameplay->RoomManager();
    });
    if (const auto world = CurrentWorld()) WorkerContentCheck::CheckWorld(*world);

    const auto points = PrefillPoints();
    // The pause comes before every spawn but the first, and one more follows the loop, so five
    // points take five intervals, 0.5 seconds, before the regular timer is armed.
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0) co_await platform::WaitForSeconds(kPrefillInterval);
        SpawnWorker(points[i]);
    }
    if (!points.empty()) co_await platform::WaitForSeconds(kPrefillInterval);
    // The timer is built from the scene's delaySpawnTime, and isInitialized is set last because
    // Update must not poll the timer before it has been given its delay.
    generateTimer = ZOVExtension::FixedCooldownTimer(delaySpawnTime);
    generateTimer.ResetNextTime();
    isInitialized = true;
}

void WorkerGeneratorVXT::Update() {
    if (isInitialized && generateTimer.Call()) CreateWorker();
}

// The spacing is the distance a worker walks between two regular spawns, so the pre-filled part
// continues into the regular stream. With speed 2, delay 2 and a conveyor 20 units long, the
// points lie at 0, 4, 8, 12, 16 and 20, and the last is dropped because a worker there would have
// nowhere to walk. Without a start or an end point there is no pre-fill, and the regular spawns
// begin at once.
std::vector<platform::Vector3> WorkerGeneratorVXT::PrefillPoints() const {
    const auto* start = startPoint.Get();
    const auto* end = endPoint.Get();
    if (!start || !end) return {};
    auto points = ZOVExtension::Vector3Extension::Split({start->position(), end->position()},
                                                        workerMoveSpeed * delaySpawnTime);
    if (!points.empty()) points.pop_back();
    return points;
}

// ---------------------------------------------------------------------------------------------------------
// Spawning

WorkerVXT* WorkerGeneratorVXT::SpawnWorker(const platform::Vector3& initPosition) {
    // The record first: with nothing to show, nothing spawns.
    const auto picked = GetRandomData();
    lastShown = picked ? picked->GetRandomData() : nullptr;
    if (!lastShown) {
        if (!reportedEmpty)
            platform::Log::Error("WorkerGenerator: the world has no conveyor workers; nothing spawns");
        // The flag is not cleared again, so a world without workers logs one error instead of one
        // per spawn.
        reportedEmpty = true;
        return nullptr;
    }
    if (!workerTemplate) {
        if (!reportedNoTemplate)
            platform::Log::Error("WorkerGenerator: no worker template; the conveyor stays empty");
        reportedNoTemplate = true;
        return nullptr;
    }
    auto* worker = ZOVExtension::PoolObjects::Ins()->Spawn<WorkerVXT>(
        workerTemplate, platform::Handle<platform::Transform>(transform()));
    if (!worker) return nullptr;
    const platform::Transform* end = endPoint.Get();
    // Without an end point the worker's target is its own spawn position.
    worker->Move(initPosition, end ? end->position() : initPosition, workerMoveSpeed);
    worker->SetData(lastShown);
    worker->SetBuyState(false);
    // The callback holds a handle instead of a plain this pointer, so a worker that outlives the
    // generator reports to nobody.
    worker->OnCollected = [self = platform::Handle<WorkerGeneratorVXT>(this)](WorkerVXT* collected) {
        if (WorkerGeneratorVXT* generator = self.Get()) generator->OnWorkerCollected(collected);
    };
    const auto roster = WorkerData();
    if (roster && roster->CanBotBuy(lastShown.get())) botBuyableWorkers.emplace_back(worker);
    workers.emplace_back(worker);
    return worker;
}

// Without a start point the generator's own position is used, so the spawn still takes place.
WorkerVXT* WorkerGeneratorVXT::CreateWorker() {
    const auto* start = startPoint.Get();
    return SpawnWorker(start ? start->position() : transform()->position());
}

namespace {

// Drops only handles whose object is gone. A worker that leaves the conveyor but stays alive has
// to be removed through OnWorkerCollected.
std::vector<WorkerVXT*> Live(const std::vector<platform::Handle<WorkerVXT>>& list) {
    std::vector<WorkerVXT*> out;
    out.reserve(list.size());
    for (const auto& h : list)
        if (WorkerVXT* w = h.Get()) out.push_back(w);
    return out;
}

}  // namespace

std::vector<WorkerVXT*> WorkerGeneratorVXT::Workers() const {
    return Live(workers);
}

std::vector<WorkerVXT*> WorkerGeneratorVXT::BotBuyableWorkers() const {
    return Live(botBuyableWorkers);
}

void WorkerGeneratorVXT::BotBuyableWorkers(std::vector<WorkerVXT*>& out) const {
    out.clear();
    for (const auto& h : botBuyableWorkers)
        if (WorkerVXT* w = h.Get()) out.push_back(w);
}

std::vector<WorkerVXT*> WorkerGeneratorVXT::GetWorker(const WorkerDataVXT* data) const {
    std::vector<WorkerVXT*> out;
    GetWorker(data, out);
    return out;
}

void WorkerGeneratorVXT::GetWorker(const WorkerDataVXT* data, std::vector<WorkerVXT*>& out) const {
    out.clear();
    if (!data) return;
    for (const auto& h : workers)
        if (WorkerVXT* w = h.Get(); w && data->HasSameID(w->Data().get())) out.push_back(w);
}

void WorkerGeneratorVXT::OnWorkerCollected(WorkerVXT* worker) {
    const platform::Handle<WorkerVXT> h(worker);
    std::erase(workers, h);
    std::erase(botBuyableWorkers, h);
    // Workers destroyed with their objects leave no dead entries behind either.
    std::erase_if(workers, [](const auto& w) { return w.IsNone(); });
    std::erase_if(botBuyableWorkers, [](const auto& w) { return w.IsNone(); });
}

std::shared_ptr<WorldDataVXT> WorkerGeneratorVXT::CurrentWorld() const {
    return WorldLoaderVXT::PlayedWorld();
}

std::shared_ptr<ListWorkerDataVXT> WorkerGeneratorVXT::WorkerData() const {
    return WorldWorkersExtension::Workers(CurrentWorld().get());
}

std::shared_ptr<ListWorkerDataVXT> WorkerGeneratorVXT::LuckyData() const {
    return WorldWorkersExtension::AllLuckys(CurrentWorld().get());
}

// ---------------------------------------------------------------------------------------------------------
// The choice

WorkerGeneratorVXT::WorkerPtr WorkerGeneratorVXT::GetRandomData() {
    // A call is not a plain query: it moves the pity counters, so asking for a preview would
    // change later spawns. CalculateConfigs has to run before the pity check and the weighted
    // pick, which read the workers it stores.
    const auto workers = WorkerData();
    if (!workers || workers->Datas.empty()) return nullptr;
    CalculateConfigs();

    // No boxes (or one that cannot be opened) skips the branch: no draw, no count.
    const auto luckys = LuckyData();
    if (auto box = luckys ? LuckyCandidate(*luckys) : nullptr) {
        const float rate = std::clamp(luckySpawnRate, kMinLuckyRate, kMaxLuckyRate);
        const bool drawn = rate >= kMaxLuckyRate || platform::Random::Value() < rate;
        // The miss is counted before the comparison, so with MaxTry 3 the third miss in a row
        // itself becomes a box. The other counters are checked ahead of the draw and force their
        // worker on the spawn after the last allowed miss.
        if (drawn || ++luckyPity.tryCount >= luckyPity.MaxTry) {
            luckyPity.tryCount = 0;
            return box;
        }
    }

    if (auto owed = GetPityData()) return owed;

    // Only this path updates the three worker counters. A lucky box leaves them as they were, and
    // an owed worker resets just its own.
    auto pick = WeightedPick(*workers);
    UpdatePityCount(pick.get());
    return pick;
}

void WorkerGeneratorVXT::CalculateConfigs() {
    const auto workers = WorkerData();
    if (!workers || workers->Datas.empty()) return;
    const int last = ListExtension::LastIndex(workers->Datas);

    // These two come first because UseIncome reads currentLevelWorker. With nothing bought it
    // answers false, and the highest index falls back to 0.
    currentLevelWorker = workers->GetHighestBought();
    highestBoughtIndex = currentLevelWorker ? currentLevelWorker->Index : 0;
    if (UseIncome()) {
        nearestIndex = CanBuyIndex(GetExpectIncome());
    } else {
        // Content may put highest - offset outside the list (reported by the content check); the expected
        // worker is then the nearest end of the list rather than a read past it.
        const int offset = currentLevelWorker ? currentLevelWorker->SpawnConfigs.HighestOffset : 0;
        // A highest index of 6 with an offset of 2 aims at position 4, while 1 with an offset of 3
        // gives -2 and is clamped to 0.
        nearestIndex = std::clamp(highestBoughtIndex - offset, 0, last);
    }
    expectBuyWorker = ListExtension::GetElementClamp(workers->Datas, nearestIndex);
    const auto* world = CurrentWorld().get();
    // This counts only money in hand, whereas the income branch above also counts what waits in
    // the house, so the two may point at different workers.
    canBuyWorker =
        ListExtension::GetElementClamp(workers->Datas, CanBuyIndex(world ? world->Money() : BigNumber::Zero));
    // Near the end of the list both positions clamp to the last record, which then fills both
    // entries.
    nextWorkers.clear();
    nextWorkers.push_back(ListExtension::GetElementClamp(workers->Datas, highestBoughtIndex + 1));
    nextWorkers.push_back(ListExtension::GetElementClamp(workers->Datas, highestBoughtIndex + 2));
}

// Positions at or below nearest weigh 2 / (distance + 1), those one to four above 1 / (distance x
// power), and those further above 1 / (distance + 1) whatever the power. With nearest 4 and power
// 2, position 4 weighs 2, position 3 weighs 1, position 5 weighs 0.5 and position 6 weighs 0.25.
float WorkerGeneratorVXT::DistanceWeight(int i, int nearest, float distancePower) {
    const float p = distancePower > 0.0f ? distancePower : 1.0f;
    const int d = i - nearest;
    if (d >= 1 && d <= 4) return 1.0f / (static_cast<float>(d) * p);
    if (d <= 0) return 2.0f / (static_cast<float>(-d) + 1.0f);
    return 1.0f / (static_cast<float>(d) + 1.0f);
}

WorkerGeneratorVXT::WorkerPtr WorkerGeneratorVXT::WeightedPick(const ListWorkerDataVXT& workers) {
    const float power = expectBuyWorker ? expectBuyWorker->SpawnConfigs.DistancePower : 1.0f;
    auto& items = distanceRandomizer.Items();
    items.clear();
    // Items carry the position in the full list, so skipped empty records do not shift the result.
    for (size_t i = 0; i < workers.Datas.size(); ++i)
        if (workers.Datas[i])
            items.emplace_back(static_cast<int>(i), DistanceWeight(static_cast<int>(i), nearestIndex, power));
    if (items.empty()) return nullptr;
    return workers.Datas[static_cast<size_t>(distanceRandomizer.GetRandomItem())];
}

WorkerGeneratorVXT::WorkerPtr WorkerGeneratorVXT::LuckyCandidate(const ListWorkerDataVXT& luckys) const {
    // This test must stay ahead of the indexing, because CanLuckyIndex answers 0 for an empty list
    // too.
    if (luckys.Datas.empty()) return nullptr;
    const auto* world = CurrentWorld().get();
    const auto& box =
        luckys.Datas[static_cast<size_t>(CanLuckyIndex(world ? world->Money() : BigNumber::Zero))];
    return box && box->IsLuckyBox() ? box : nullptr;
}

// ---------------------------------------------------------------------------------------------------------
// Pity

WorkerGeneratorVXT::WorkerPtr WorkerGeneratorVXT::GetPityData() {
    // The order is a priority. One worker is returned per call, and a counter further down that is
    // also due keeps its count for a later spawn. While income is used, currentPity is neither
    // tested nor reset.
    if (!UseIncome() && currentPity.CheckMax()) return currentLevelWorker;
    if (buyablePity.CheckMax()) return CanBuyWorker();
    if (nextPity.CheckMax()) return nextWorkers.empty() ? nullptr : ListExtension::RandomElement(nextWorkers);
    return nullptr;
}

void WorkerGeneratorVXT::UpdatePityCount(const WorkerDataVXT* randItem) {
    const auto same = [randItem](const WorkerPtr& data) {
        return randItem && randItem->HasSameID(data.get());
    };
    // Matching goes by ID. With income in use this counter stands still, neither growing nor
    // resetting.
    if (!UseIncome()) currentPity.Try([&] { return same(currentLevelWorker); });
    buyablePity.Try([&] { return same(CanBuyWorker()); });
    nextPity.Try([&] { return std::any_of(nextWorkers.begin(), nextWorkers.end(), same); });
}

// ---------------------------------------------------------------------------------------------------------
// Buying power

bool WorkerGeneratorVXT::UseIncome() const {
    return currentLevelWorker && currentLevelWorker->SpawnConfigs.UseIncome;
}

WorkerGeneratorVXT::WorkerPtr WorkerGeneratorVXT::CanBuyWorker() const {
    return UseIncome() ? canBuyWorker : expectBuyWorker;
}

namespace {

// Position 0 is the fallback and is never tested, so the first entry is returned even when the
// money does not cover it. With prices 10, 50 and 200 and a balance of exactly 200, the last fails
// the strict comparison and the result is 1.
int LastAffordable(const ListWorkerDataVXT* list, const ZOVExtension::BigNumber& big) {
    if (!list) return 0;
    for (size_t i = list->Datas.size(); i-- > 1;)
        if (list->Datas[i] && list->Datas[i]->Price < big) return static_cast<int>(i);
    return 0;
}

}  // namespace

int WorkerGeneratorVXT::CanBuyIndex(const BigNumber& big) const {
    return LastAffordable(WorkerData().get(), big);
}

int WorkerGeneratorVXT::CanLuckyIndex(const BigNumber& big) const {
    return LastAffordable(LuckyData().get(), big);
}

WorkerGeneratorVXT::BigNumber WorkerGeneratorVXT::GetExpectIncome() const {
    const auto world = CurrentWorld();
    const BigNumber money = world ? world->Money() : BigNumber::Zero;
    const WorkerHouseVXT* house = WorkerHouseVXT::PlayerHouse();
    return house ? money + house->GetMoneyEarned() : money;
}
