#pragma once
// One seat of a house: a worker sits here and its money producer earns while it does. The slot carries the
// economy's world buttons (sell in the player's slots, steal in a rival's, skip-wait and open for a lucky
// box) and runs the lucky-box draw.
//
// States: free (no worker, not being stolen, not locked, no draw running) -> reserved (SetWorker, the worker
// still walking in) -> seated (WorkerEnter: earning, or a lucky box waiting, ready or opening) -> free again
// after a sale or removal; or seated -> being stolen (Steal) -> free (FinishSteal after a delivery
// elsewhere) or seated again (the worker was brought back). A lucky box being opened is neither free nor
// stealable until its result sits in the slot.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/datas/LuckyWorker.h"
#include "economy/datas/WorkerDataVXT.h"
#include "economy/slots/MoneyProducerVXT.h"
#include "framework/data_structures/BigNumber.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/InterfaceRef.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "ui_framework/follower/IWorldButtonPoint.h"

class PlayerVXT;
class WorkerHouseVXT;
class WorkerVXT;

class WorkerSlotVXT : public platform::RegisteredComponent<WorkerSlotVXT> {
  public:
    using BigNumber = ZOVExtension::BigNumber;
    using WorkerPtr = std::shared_ptr<WorkerDataVXT>;

    static constexpr int kSpinCount = 10;
    static constexpr int kSellCoins = 3;
    static constexpr char kSkipWaitPlacement[] = "Skip_Wait";

    // Scene fields.
    // Spawned for saved, delivered, bot and lucky-box workers.
    std::shared_ptr<platform::Prefab> workerTemplate;
    platform::Handle<platform::Transform> characterSlot;
    platform::Handle<platform::Transform> movePoint;
    platform::Handle<platform::Transform> vfxPoint;
    platform::Handle<MoneyProducerVXT> moneyProducer;
    // World button points of the screens, reached through IWorldButtonPoint.
    platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint> sellButton;
    platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint> randomButton;
    platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint> skipWaitButton;
    platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint> stealButton;
    std::shared_ptr<platform::Prefab> vfxBegin;
    std::shared_ptr<platform::Prefab> skipTimeVfx;
    std::shared_ptr<platform::AudioClip> sellSound;
    std::shared_ptr<platform::AudioClip> spinSound;
    std::shared_ptr<platform::AudioClip> finishSound;

    bool OwnByPlayer = false;
    bool IsLocked = false;
    bool IsStealing = false;
    bool IsSkipping = false;
    // A lucky box's draw is running: the slot holds no live worker yet is taken.
    bool IsOpening = false;

    // The slot saver stores the worker's record ID on these.
    platform::Event<WorkerVXT*> OnSetWorker;
    platform::Event<WorkerVXT*> OnRemoveWorker;

    WorkerHouseVXT* House() const;
    void SetHouse(WorkerHouseVXT* house);
    // The player carrying this slot's worker away; none otherwise.
    PlayerVXT* StealingPlayer() const;
    WorkerVXT* Worker() const;
    const platform::Transform* MovePoint() const { return movePoint.Get(); }
    MoneyProducerVXT* Producer() const { return moneyProducer.Get(); }

    // A worker is seated or reserved.
    bool HasWorker() const { return Worker() != nullptr; }
    // Free: no worker, not being stolen, not locked, no draw running.
    bool CanGetWorker() const { return !HasWorker() && !IsStealing && !IsLocked && !IsOpening; }
    // A worker is present, seated (not still walking in), and not a box being opened.
    bool Stealable() const;

    // Takes the slot for the worker: income and sell price from its record, its CurrentSlot, OnSetWorker.
    void SetWorker(WorkerVXT* worker);
    // The worker arrived (or was spawned in place): buttons and producer by kind and owner, then it sits.
    void WorkerEnter(WorkerVXT* worker);
    // Spawns a bought worker of the record in place and seats it.
    WorkerVXT* InitWorker(const WorkerPtr& data);
    // The sell button: half the price and the waiting money go to the current world; the slot is freed.
    void SellWorker();
    // Recycles the worker and frees the slot without moving any money; buttons and producer off.
    void RemoveWorker();
    // The steal button of a rival's slot: the player carries the worker off; refused while the house's
    // barrier is locked.
    void StealWorker();
    // Takes the worker out for a thief; none when the slot is not stealable.
    WorkerVXT* Steal();
    // The stolen worker was delivered elsewhere or is coming back: the theft ends, the waiting money is lost.
    void FinishSteal();
    // The open button.
    void RandomWorker();
    void StartLuckyBox();
    // Spawns a bought worker of the record under the character point with its reveal tween; the final one
    // becomes the slot's worker.
    WorkerVXT* ShowWorker(const WorkerPtr& data, bool finish);
    // Draws an outcome by Ratio; the first entry when every ratio is 0; none for an empty list.
    static const LuckyWorker* GetRandomLucky(const std::vector<LuckyWorker>& list);
    // The skip-wait button: a rewarded ad, then the box is ready.
    void SkipWait();
    // The waiting money of an activated producer, else 0.
    BigNumber GetMoneyEarned() const;
    void ClearMoney();
    void SetOwner(bool isPlayer);
    void SetLock(bool locked) { IsLocked = locked; }

  protected:
    void Awake() override;

  private:
    // A bought-looking worker of the record from the pool, at the slot's character point.
    WorkerVXT* SpawnWorker(const WorkerPtr& data);
    platform::Routine IELuckyBox(WorkerPtr box);
    platform::Routine IEWaitReady(float seconds, std::function<void()> ready);
    void ClearSpawn();
    void SetButtons(bool sell, bool steal, bool random, bool skipWait);
    void LuckyReady(platform::Handle<WorkerVXT> box);
    static ZOVExtension::GUI::IWorldButtonPoint* Point(
        const platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint>& c);

    platform::Handle<WorkerHouseVXT> house_;
    platform::Handle<PlayerVXT> stealingPlayer_;
    platform::Handle<WorkerVXT> worker_;
    platform::RoutineHandle luckyBox_;
    platform::RoutineHandle luckyWait_;
};
