/*
 * Aims a guide line at a worker the player can afford and still needs to buy. Start reads both
 * conditions once, the money and bought-count events keep them current, and Update searches for
 * the target again each frame, so the line follows the player and moves on when a worker leaves.
 */
#include "economy/tutorials/BuyTutorial.h"

#include "economy/generator/WorkerGeneratorVXT.h"
#include "framework/extensions/ComponentExtension.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"

ZOV_REGISTER_COMPONENT(BuyTutorial, "BuyTutorial")
    .Field("workerData", &BuyTutorial::workerData)
    .Field("line", &BuyTutorial::line)
    .Field("showNumb", &BuyTutorial::showNumb);

namespace {

platform::Transform* PlayerTransform() {
    const GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    const platform::Component* player = gameplay ? gameplay->PlayerComponent() : nullptr;
    return player ? player->transform() : nullptr;
}

}  // namespace

void BuyTutorial::Start() {
    needShow = workerData && workerData->BoughtCount() < showNumb;
    const auto world = WorldLoaderVXT::PlayedWorld();
    // Read here because the event reports only later changes. Having exactly the price is enough:
    // 50 covers a price of 50.
    canShow = workerData && world && workerData->Price <= world->Money();
    Own(WorldDataVXT::OnChangeMoney.Subscribe([this](const BigNumber& money) { OnChangeMoney(money); }));
    Own(WorkerDataVXT::OnUpdateBoughtCount.Subscribe(
        [this](WorkerDataVXT* data, int total) { OnBoughtWorker(data, total); }));
}

void BuyTutorial::OnChangeMoney(const BigNumber& money) {
    canShow = workerData && workerData->Price <= money;
}

void BuyTutorial::OnBoughtWorker(const WorkerDataVXT* data, int total) {
    // With showNumb at 1, a count of 0 keeps the guide needed and a count of 1 ends it. Other
    // kinds leave the flag alone.
    if (workerData && workerData->HasSameID(data)) needShow = total < showNumb;
}

bool BuyTutorial::NeedRefreshWorker() const {
    const WorkerVXT* w = buyingWorker.Get();
    return !w || w->IsBought() || w->IsInPool;
}

void BuyTutorial::Clear() {
    buyingWorker.Reset();
    if (TutorialLineVXT* l = line.Get()) l->ClearTarget();
}

void BuyTutorial::Update() {
    const WorkerGeneratorVXT* generator = WorkerGeneratorVXT::Ins();
    platform::Transform* player = PlayerTransform();
    // Clears on each frame in which a condition fails, so neither a stale target nor a stale
    // buyingWorker remains.
    if (!needShow || !canShow || !generator || !player) {
        Clear();
        return;
    }
    generator->GetWorker(workerData.get(), candidates_);
    WorkerVXT* nearest = ZOVExtension::ComponentExtension::GetNearest(candidates_, player->position());
    if (!nearest) {
        Clear();
        return;
    }
    buyingWorker = platform::Handle<WorkerVXT>(nearest);
    if (TutorialLineVXT* l = line.Get()) l->SetTarget(player, nearest->transform());
}
