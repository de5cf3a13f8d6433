/*
 * Runs one seat's cycle of earning, sale, theft and lucky-box opening, with the world buttons as
 * its input. SetWorker claims the seat; WorkerEnter comes after it and turns on the buttons and
 * producer that fit the worker's kind and the owner, so ownership has to be set before. A worker
 * leaves through RemoveWorker, or through Steal and a later FinishSteal. Opening a box empties the
 * seat, shows a run of workers in a coroutine and seats the drawn one through the same SetWorker
 * and WorkerEnter pair. Clicks, ads and countdowns arrive later, so their callbacks hold handles
 * and check the seat again before acting.
 */
#include "economy/slots/WorkerSlotVXT.h"

#include <cmath>

#include "characters/carry/WorkerCollector.h"
#include "characters/player/PlayerVXT.h"
#include "economy/houses/WorkerHouseVXT.h"
#include "economy/workers/WorkerVXT.h"
#include "framework/pool/PoolObjects.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "play_flow/managers/GameplayManagerVXT.h"
#include "play_flow/managers/WorldLoaderVXT.h"
#include "publisher/ads/AdManager.h"
#include "publisher/log_event/AnalyticsLogger.h"
#include "ui_framework/audio/AudioManager.h"

ZOV_REGISTER_COMPONENT(WorkerSlotVXT, "WorkerSlotVXT")
    .Field("workerTemplate", &WorkerSlotVXT::workerTemplate)
    .Field("characterSlot", &WorkerSlotVXT::characterSlot)
    .Field("movePoint", &WorkerSlotVXT::movePoint)
    .Field("vfxPoint", &WorkerSlotVXT::vfxPoint)
    .Field("moneyProducer", &WorkerSlotVXT::moneyProducer)
    .Field("sellButton", &WorkerSlotVXT::sellButton)
    .Field("randomButton", &WorkerSlotVXT::randomButton)
    .Field("skipWaitButton", &WorkerSlotVXT::skipWaitButton)
    .Field("stealButton", &WorkerSlotVXT::stealButton)
    .Field("vfxBegin", &WorkerSlotVXT::vfxBegin)
    .Field("skipTimeVfx", &WorkerSlotVXT::skipTimeVfx)
    .Field("sellSound", &WorkerSlotVXT::sellSound)
    .Field("spinSound", &WorkerSlotVXT::spinSound)
    .Field("finishSound", &WorkerSlotVXT::finishSound);

using ZOVExtension::BigNumber;
using ZOVExtension::GUI::IWorldButtonPoint;

namespace {

void Play(const std::shared_ptr<platform::AudioClip>& clip) {
    if (auto* audio = ZOVExtension::Audio::AudioManager::Ins(); audio && clip) audio->PlaySFX(clip);
}

void Analytics(const char* name, const std::string& workerId) {
    if (auto* analytics = API::LogEvent::AnalyticsLogger::Ins())
        analytics->LogEvent(name, platform::AnalyticsParameter("worker_id", workerId));
}

// Does nothing when the effect, the pool or the point is missing, so a slot without effects still
// works.
void SpawnEffect(const std::shared_ptr<platform::Prefab>& effect, const platform::Transform* at) {
    auto* pool = ZOVExtension::PoolObjects::Ins();
    if (!effect || !pool || !at) return;
    pool->Spawn<ZOVExtension::RecyclableObject>(effect, at->position());
}

}  // namespace

IWorldButtonPoint* WorkerSlotVXT::Point(const platform::InterfaceRef<IWorldButtonPoint>& c) {
    return c.Get();
}

WorkerHouseVXT* WorkerSlotVXT::House() const {
    return house_.Get();
}
void WorkerSlotVXT::SetHouse(WorkerHouseVXT* house) {
    house_ = platform::Handle<WorkerHouseVXT>(house);
}
PlayerVXT* WorkerSlotVXT::StealingPlayer() const {
    return stealingPlayer_.Get();
}
WorkerVXT* WorkerSlotVXT::Worker() const {
    WorkerVXT* w = worker_.Get();
    // A pooled worker parked elsewhere is no longer this slot's.
    return w && !w->IsInPool ? w : nullptr;
}

// Steal and StealWorker both rely on this test. A reserved worker still walking in already counts
// for HasWorker but cannot be taken yet.
bool WorkerSlotVXT::Stealable() const {
    const WorkerVXT* w = Worker();
    return w && !w->IsMovingToSlot() && !IsStealing && !IsOpening;
}

// The click actions capture a handle rather than this, so a click after the slot is gone does
// nothing. Everything starts switched off; WorkerEnter turns on what the seated worker needs.
void WorkerSlotVXT::Awake() {
    platform::Handle<WorkerSlotVXT> self(this);
    auto bind = [&self](const platform::InterfaceRef<IWorldButtonPoint>& c, void (WorkerSlotVXT::*action)()) {
        if (IWorldButtonPoint* p = Point(c)) {
            p->SetOnClickEvent([self, action] {
                if (WorkerSlotVXT* slot = self.Get()) (slot->*action)();
            });
        }
    };
    bind(sellButton, &WorkerSlotVXT::SellWorker);
    bind(stealButton, &WorkerSlotVXT::StealWorker);
    bind(randomButton, &WorkerSlotVXT::RandomWorker);
    bind(skipWaitButton, &WorkerSlotVXT::SkipWait);
    SetButtons(false, false, false, false);
    if (MoneyProducerVXT* p = Producer()) p->Activate(false);
}

void WorkerSlotVXT::SetButtons(bool sell, bool steal, bool random, bool skipWait) {
    if (IWorldButtonPoint* p = Point(sellButton)) p->SetInteractable(sell);
    if (IWorldButtonPoint* p = Point(stealButton)) p->SetInteractable(steal);
    if (IWorldButtonPoint* p = Point(randomButton)) p->SetInteractable(random);
    if (IWorldButtonPoint* p = Point(skipWaitButton)) p->SetInteractable(skipWait);
}

// WorkerEnter reads OwnByPlayer to choose the buttons, so a change of owner while a worker sits
// does not refresh them by itself.
void WorkerSlotVXT::SetOwner(bool isPlayer) {
    OwnByPlayer = isPlayer;
    if (MoneyProducerVXT* p = Producer()) p->IsCollectable = isPlayer;
}

// ---------------------------------------------------------------------------------------------------------
// Seating

void WorkerSlotVXT::SetWorker(WorkerVXT* worker) {
    if (!worker) return;
    // Stored before the event fires, so a listener that asks the slot for its worker already gets
    // the new one. From here CanGetWorker refuses others, even while this worker is still walking
    // in.
    worker_ = platform::Handle<WorkerVXT>(worker);
    const auto& data = worker->Data();
    if (MoneyProducerVXT* p = Producer(); p && data) p->SetIncome(data->Income);
    // The button shows the same half that SellWorker pays: a price of 1000 is shown and sold as
    // 500. Keep the two factors equal.
    if (IWorldButtonPoint* p = Point(sellButton); p && data) p->SetPrice(data->Price * 0.5);
    worker->SetCurrentSlot(this);
    OnSetWorker.Invoke(worker);
}

void WorkerSlotVXT::WorkerEnter(WorkerVXT* worker) {
    if (!worker) return;
    const auto& data = worker->Data();
    MoneyProducerVXT* producer = Producer();
    // A worker without a record is handled as an ordinary one: the owner may sell it, a rival's
    // may be stolen, and the producer runs. A box never earns while it waits.
    if (!data || !data->IsLuckyBox()) {
        SetButtons(OwnByPlayer, !OwnByPlayer, false, false);
        if (producer) producer->Activate(true);
    } else {
        SetButtons(false, false, false, false);
        if (producer) producer->Activate(false);
        if (!OwnByPlayer) {
            if (IWorldButtonPoint* p = Point(stealButton)) p->SetInteractable(true);
        } else if (IsSkipping) {
            // With the wait already skipped there is no countdown: the open button comes on at
            // once.
            if (IWorldButtonPoint* p = Point(randomButton)) p->SetInteractable(true);
            if (WorkerInforBarVXT* bar = worker->inforBar.Get()) bar->Ready();
        } else {
            if (IWorldButtonPoint* p = Point(skipWaitButton)) p->SetInteractable(true);
            platform::Handle<WorkerSlotVXT> self(this);
            platform::Handle<WorkerVXT> box(worker);
            auto ready = [self, box] {
                if (WorkerSlotVXT* slot = self.Get()) slot->LuckyReady(box);
            };
            // Ends a wait left from an earlier entry, so a box that sits down again does not have
            // two countdowns running towards LuckyReady.
            luckyWait_.Stop();
            if (WorkerInforBarVXT* bar = worker->inforBar.Get())
                bar->CountDownTimeReady(*data, std::move(ready));
            else
                // A box without a bar still waits its ready time.
                luckyWait_ = StartCoroutine(IEWaitReady(data->timeReady, std::move(ready)));
        }
    }
    worker->EnterSlot(characterSlot.Get() ? characterSlot.Get() : transform());
}

// The callback is taken by value so that it lives in the coroutine until the wait is over.
platform::Routine WorkerSlotVXT::IEWaitReady(float seconds, std::function<void()> ready) {
    co_await platform::WaitForSeconds(seconds);
    ready();
}

// Reached from the info bar's countdown or from IEWaitReady, whichever WorkerEnter started. It
// swaps the skip-wait button for the open button.
void WorkerSlotVXT::LuckyReady(platform::Handle<WorkerVXT> box) {
    // The countdown may end after the box was stolen, sold or opened: only the box still seated here opens.
    WorkerVXT* w = box.Get();
    if (!w || w != Worker() || IsStealing || IsOpening) return;
    if (IWorldButtonPoint* p = Point(skipWaitButton)) p->SetInteractable(false);
    if (IWorldButtonPoint* p = Point(randomButton)) p->SetInteractable(true);
}

// Leaves worker_ untouched: the caller decides whether the spawned worker takes the seat, as
// InitWorker does, or is only shown, as during the spins. Returns none without a record, template
// or pool.
WorkerVXT* WorkerSlotVXT::SpawnWorker(const WorkerPtr& data) {
    auto* pool = ZOVExtension::PoolObjects::Ins();
    if (!data || !workerTemplate || !pool) return nullptr;
    auto* worker =
        pool->Spawn<WorkerVXT>(workerTemplate, platform::Handle<platform::Transform>(characterSlot));
    if (!worker) return nullptr;
    worker->SetData(data);
    worker->SetBuyState(true);
    return worker;
}

WorkerVXT* WorkerSlotVXT::InitWorker(const WorkerPtr& data) {
    WorkerVXT* worker = SpawnWorker(data);
    if (!worker) return nullptr;
    SetWorker(worker);
    WorkerEnter(worker);
    return worker;
}

// ---------------------------------------------------------------------------------------------------------
// Selling and removing

void WorkerSlotVXT::SellWorker() {
    WorkerVXT* worker = Worker();
    if (!worker || !worker->Data()) return;
    const auto data = worker->Data();
    Analytics("sell_worker", data->ID);
    Play(sellSound);
    if (const auto world = WorldLoaderVXT::PlayedWorld())
        world->Get(data->Price * 0.5, kSellCoins, MoneySource::Sold);
    SetButtons(false, false, false, false);
    // The producer stops first, then its waiting money is collected. This has to happen before
    // RemoveWorker, which frees the seat without paying anything out.
    if (MoneyProducerVXT* p = Producer()) {
        p->Activate(false);
        p->Collect();
    }
    RemoveWorker();
}

void WorkerSlotVXT::RemoveWorker() {
    WorkerVXT* worker = Worker();
    if (!worker) return;
    // Nothing may be sold, stolen or opened in an empty slot, and an empty slot earns nothing.
    SetButtons(false, false, false, false);
    if (MoneyProducerVXT* p = Producer()) p->Activate(false);
    // The local pointer keeps the worker for the event, while worker_ is emptied first so that
    // listeners already see a free seat.
    worker->Recycle();
    worker_.Reset();
    OnRemoveWorker.Invoke(worker);
}

// ---------------------------------------------------------------------------------------------------------
// Stealing

void WorkerSlotVXT::StealWorker() {
    GameplayManagerVXT* gameplay = GameplayManagerVXT::Ins();
    auto* player = gameplay ? dynamic_cast<PlayerVXT*>(gameplay->Player()) : nullptr;
    WorkerCollector* collector = player ? player->GetWorkerCollector() : nullptr;
    // All refusals come before Steal, because Steal changes the slot at once. A player who already
    // carries a worker cannot take a second.
    if (!collector || collector->HasCollectedWorker() || !Stealable()) return;
    // A locked barrier keeps the player out, also from the steal button seen through it.
    if (const WorkerHouseVXT* house = House(); house && house->IsBarrierLocked()) return;
    WorkerVXT* worker = Steal();
    if (!worker) return;
    if (!collector->Collect(worker)) {
        // The collector refused: the worker sits down again rather than being lost.
        worker->BackToLastSlot();
        return;
    }
    stealingPlayer_ = platform::Handle<PlayerVXT>(player);
    Analytics("steal_worker_start", worker->Data() ? worker->Data()->ID : std::string());
}

// Empties the seat but leaves IsStealing set, so CanGetWorker stays false and nobody else can take
// the place until FinishSteal ends the theft.
WorkerVXT* WorkerSlotVXT::Steal() {
    if (!Stealable()) return nullptr;
    WorkerVXT* worker = Worker();
    IsStealing = true;
    SetButtons(false, false, false, false);
    // A lucky box carried off stops counting for this slot.
    if (WorkerInforBarVXT* bar = worker->inforBar.Get()) bar->StopCountDown();
    worker_.Reset();
    if (MoneyProducerVXT* p = Producer()) p->Activate(false);
    return worker;
}

void WorkerSlotVXT::FinishSteal() {
    stealingPlayer_.Reset();
    IsStealing = false;
    IsSkipping = false;
    // Stored as 0 too: a worker brought back must not restart with the money that was lost with the theft.
    if (MoneyProducerVXT* p = Producer()) p->Clear();
    // Steal has already emptied worker_, so listeners can receive none here and must not read the
    // worker without a check.
    OnRemoveWorker.Invoke(Worker());
}

// ---------------------------------------------------------------------------------------------------------
// Lucky boxes

void WorkerSlotVXT::RandomWorker() {
    if (IWorldButtonPoint* p = Point(randomButton)) p->SetInteractable(false);
    IsSkipping = false;
    StartLuckyBox();
}

void WorkerSlotVXT::StartLuckyBox() {
    WorkerVXT* box = Worker();
    WorkerPtr data = box ? box->Data() : nullptr;
    // A second call during a draw stops here, since the first one emptied worker_. A stolen box is
    // refused too.
    if (!data || !data->IsLuckyBox() || IsStealing) return;
    // Also ends a running IEWaitReady. It must come before StartCoroutine below, or it would stop
    // the new draw.
    StopAllCoroutines();
    SetButtons(false, false, false, false);
    // Set before worker_ is emptied, so the slot does not look free to CanGetWorker while the draw
    // runs. The record is held by its own pointer and outlives the destroyed box.
    IsOpening = true;
    ClearSpawn();
    worker_.Reset();
    luckyBox_ = StartCoroutine(IELuckyBox(std::move(data)));
}

// Clears all children of the character point, not just worker_, because the workers shown during
// the spins are never stored there.
void WorkerSlotVXT::ClearSpawn() {
    platform::Transform* point = characterSlot.Get();
    if (!point) return;
    // Copied: the children leave the list as they go.
    const std::vector<platform::Transform*> children = point->Children();
    for (platform::Transform* child : children) {
        // Parked first, so the slot never again reads the box as its worker in this frame.
        if (auto* w = child->GetComponent<WorkerVXT>()) w->ShowTween().Kill();
        child->gameObject()->SetActive(false);
        child->SetParent(nullptr, true);
        platform::Destroy(child->gameObject());
    }
}

// The box record is passed by value, which keeps the entries reference valid across the waits.
platform::Routine WorkerSlotVXT::IELuckyBox(WorkerPtr box) {
    SpawnEffect(vfxBegin, vfxPoint.Get());
    const auto& entries = box->luckyWorkers;
    for (int i = 0; i < kSpinCount; ++i) {
        // The spins pick evenly and ignore Ratio; they are only for show. The result comes from
        // GetRandomLucky after the loop.
        const auto& entry =
            entries[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(entries.size())))];
        ShowWorker(entry.luckyWorker, false);
        Play(spinSound);
        const float t = std::min(1.0f, static_cast<float>(i) / 10.0f);
        // Each spin lasts longer than the one before: 0.1 s for i = 0, 0.15 s for i = 5 and about
        // 0.26 s for i = 9, roughly 1.6 s in all.
        co_await platform::WaitForSeconds(0.1 + 0.2 * std::min(1.0f, t * t));
        ClearSpawn();
    }
    const LuckyWorker* drawn = GetRandomLucky(entries);
    // No wait lies between this and ShowWorker, which seats the result, so no other coroutine step
    // can find the slot free in between. If nothing was drawn the slot simply becomes free.
    IsOpening = false;
    if (drawn && drawn->luckyWorker) {
        ShowWorker(drawn->luckyWorker, true);
        Analytics("random_worker", drawn->luckyWorker->ID);
        Play(finishSound);
    }
}

WorkerVXT* WorkerSlotVXT::ShowWorker(const WorkerPtr& data, bool finish) {
    WorkerVXT* worker = SpawnWorker(data);
    if (!worker) return nullptr;
    platform::Transform* t = worker->transform();
    t->SetLocalScale(platform::Vector3::Zero());
    // Grows from 0 to 1.2 in 0.2 s, then settles at full size for the result or at 0.3 for a spin.
    // Early spins last under 0.2 s, so ClearSpawn kills their tween before it settles.
    const float settle = finish ? 1.0f : 0.3f;
    platform::Handle<WorkerVXT> self(worker);
    worker->ShowTween() =
        platform::Tween::Scale(t, 1.2f, 0.2f).SetEase(platform::Ease::OutBack).OnComplete([self, settle] {
            if (WorkerVXT* w = self.Get())
                w->ShowTween() = platform::Tween::Scale(w->transform(), settle, 0.3f);
        });
    if (finish) {
        SetWorker(worker);
        WorkerEnter(worker);
    }
    return worker;
}

const LuckyWorker* WorkerSlotVXT::GetRandomLucky(const std::vector<LuckyWorker>& list) {
    if (list.empty()) return nullptr;
    int total = 0;
    for (const LuckyWorker& e : list) total += std::max(0, e.Ratio);
    // Negative ratios count as 0, so this also catches a list with nothing but zero or negative
    // ones, which leaves no range to draw from.
    if (total <= 0) return &list.front();
    // The upper bound is exclusive. With ratios 50, 30 and 20, r runs from 0 to 99: 49 gives the
    // first entry, 50 the second and 80 the third.
    const int r = platform::Random::Range(0, total);
    int sum = 0;
    for (const LuckyWorker& e : list) {
        sum += std::max(0, e.Ratio);
        if (r < sum) return &e;
    }
    return &list.front();
}

void WorkerSlotVXT::SkipWait() {
    API::Ads::AdManager* ads = API::Ads::AdManager::Ins();
    if (!ads) return;
    platform::Handle<WorkerSlotVXT> self(this);
    // Remembers which box the ad is for. If another worker sits here when the ad ends, the reward
    // is not applied to it.
    platform::Handle<WorkerVXT> box(Worker());
    ads->ShowRewardedVideo(kSkipWaitPlacement, [self, box](bool earned) {
        WorkerSlotVXT* slot = self.Get();
        WorkerVXT* w = box.Get();
        // The box may have been stolen or opened while the ad ran.
        if (!earned || !slot || !w || w != slot->Worker() || slot->IsStealing || slot->IsOpening) return;
        SpawnEffect(slot->skipTimeVfx, slot->vfxPoint.Get());
        slot->IsSkipping = true;
        if (IWorldButtonPoint* p = Point(slot->skipWaitButton)) p->SetInteractable(false);
        if (IWorldButtonPoint* p = Point(slot->randomButton)) p->SetInteractable(true);
        if (WorkerInforBarVXT* bar = w->inforBar.Get()) bar->Ready();
    });
}

// ---------------------------------------------------------------------------------------------------------
// Money

BigNumber WorkerSlotVXT::GetMoneyEarned() const {
    const MoneyProducerVXT* p = Producer();
    return p && p->IsActivated ? p->CurrentValue() : BigNumber::Zero;
}

void WorkerSlotVXT::ClearMoney() {
    if (MoneyProducerVXT* p = Producer()) p->Clear();
}
