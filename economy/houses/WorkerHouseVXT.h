#pragma once
// A house of worker slots in a world scene. At each world start the world manager empties every house; the
// gameplay manager makes one the player's and the rival bots take others. The house answers the slot
// queries that buying, stealing, the bots and the offers rely on, fills a bot's house when it is taken, and
// receives stolen workers at its steal point.
//
// Kinds: Empty (after Empty()) -> Player (InitPlayerHouse) or Bot (IEInitBotHouse); a house keeps its kind
// until its world scene is unloaded. A slot is free when it has no worker, is not being stolen, is not
// locked and runs no lucky-box draw.

#include <memory>
#include <string>
#include <vector>

#include "economy/barrier/HouseLockerVXT.h"
#include "economy/bots/IBotHouse.h"
#include "economy/datas/WorkerDataVXT.h"
#include "economy/slots/WorkerSlotSaverVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "framework/data_structures/BigNumber.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "play_flow/datas/HouseType.h"
#include "play_flow/managers/IWorldHouse.h"
#include "world_objects/toggler/TogglerGroup.h"

class WorkerCollector;

// The world and gameplay managers sit below the economy and reach a house through IWorldHouse; the rival
// bots reach their own house and the player's through IBotHouse.
class WorkerHouseVXT : public platform::RegisteredComponent<WorkerHouseVXT>,
                       public IWorldHouse,
                       public IBotHouse {
  public:
    using BigNumber = ZOVExtension::BigNumber;
    using WorkerPtr = std::shared_ptr<WorkerDataVXT>;

    static constexpr char kPlayerName[] = "YOUR HOUSE";
    // A bot's house gets from this many workers...
    static constexpr int kBotMinWorkers = 2;
    // ...up to, not including, its free slots less this.
    static constexpr int kBotFreeMargin = 3;

    // Scene fields ("StartPoint" and "StealPoint" in content). slots decides which free slot is taken first.
    std::vector<platform::Handle<WorkerSlotVXT>> slots;
    std::vector<platform::Handle<WorkerSlotSaverVXT>> savers;
    platform::Handle<TogglerGroup> toggler;
    platform::Handle<HouseLockerVXT> locker;
    platform::Handle<platform::Text> nameText;
    platform::Handle<platform::Transform> startPoint;
    platform::Handle<platform::Transform> stealPoint;
    std::shared_ptr<platform::Prefab> boosterGroup;
    platform::Handle<platform::Transform> boosterParent;

    // The current world's player house; none outside play.
    static WorkerHouseVXT* PlayerHouse();

    HouseType Type() const override { return type_; }
    platform::Transform* StartPoint() const override { return startPoint.Get(); }
    platform::Transform* StealPoint() const override { return stealPoint.Get(); }
    // The rival that owns the house; none for the player's or an empty house.
    IRivalBot* OwnerBot() const override { return ownerBot_.Get(); }

    // Set-up.
    void Empty() override;
    void SetName(const std::string& name) override;
    void InitPlayerHouse() override;
    // Fills a rival bot's house, one worker a frame, from the world's bot window.
    platform::Routine IEInitBotHouse(platform::InterfaceRef<IRivalBot> bot,
                                     std::vector<WorkerPtr> buyableWorkers);
    // The managers' form: the records come as their base; anything that is not a worker record is skipped.
    platform::Routine IEInitBotHouse(
        platform::InterfaceRef<IRivalBot> bot,
        std::vector<std::shared_ptr<ZOVExtension::BaseData>> buyableWorkers) override;
    // The barrier for its base lock time (a bot let out to steal keeps its own house shut).
    void LockBarrier() override;
    // How many workers a bot's house with `freeCount` free slots gets: [2, free - 3), and min(2, free) when
    // that range is empty.
    static int BotWorkerCount(int freeCount);

    // Queries.
    bool HasAvailableSlot() const { return GetAvailableSlot() != nullptr; }
    bool HasWorker() const;
    int AvailableCount() const override;
    WorkerSlotVXT* GetAvailableSlot() const;
    std::vector<WorkerSlotVXT*> GetAvailableSlots() const;
    std::vector<WorkerSlotVXT*> GetUsingSlots() const;
    std::vector<WorkerSlotVXT*> GetStealableSlots() const;
    WorkerSlotVXT* BeStealedSlot() const;
    WorkerSlotVXT* GetCheapestSlot() const;
    BigNumber GetMoneyEarned() const override;
    BigNumber GetTotalIncome() const;

    // Changes.
    void ClearMoney() override;
    // The player's house's first free slot, else its cheapest worker sold to make room; none when neither
    // (every slot locked, stolen from or opening a lucky box).
    WorkerSlotVXT* AcquireAvailableSlot();
    // AcquireAvailableSlot would give a slot (a free one, or a worker to sell), asked without selling.
    static bool CanAcquireAvailableSlot();
    // Delivers the collector's stolen worker into this house's first free slot. True only when it was
    // delivered; the carrier keeps the worker otherwise.
    bool Steal(WorkerCollector* collector, const std::string& characterID);

    // ---- IBotHouse: slots by index in `slots`, the barrier through `locker`.
    int SlotCount() const override { return static_cast<int>(slots.size()); }
    // A worker seated or walking in; a worker carried off by a thief is no longer the slot's.
    bool SlotHasWorker(int slot) const override;
    bool CanStealSlot(int slot) const override;
    platform::Transform* SlotMovePoint(int slot) const override;
    // A bot's purchase: the worker walks to the first free slot; nothing is paid or counted bought.
    bool MoveToFreeSlot(WorkerVXT* worker) override;
    void RemoveWorker(int slot) override;
    WorkerVXT* StealWorker(int slot) override;
    void DeliverStolen(WorkerCollector* collector, const char* thief) override;
    PlayerVXT* StealingPlayer() const override;
    float BarrierTimeLock() const override;
    bool IsBarrierLocked() const override;
    float BarrierLastUnlockTime() const override;
    platform::Transform* BarrierMovePoint() const override;

  protected:
    void Awake() override;

  private:
    WorkerSlotVXT* SlotAt(int slot) const;

    HouseType type_ = HouseType::Empty;
    platform::InterfaceRef<IRivalBot> ownerBot_;
};
