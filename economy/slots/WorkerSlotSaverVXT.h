#pragma once
// Keeps a slot of the player's house between runs, per world: the seated worker's record ID, the money
// waiting in its producer and whether the slot is still locked. In the player's house it restores the slot
// when the house is set up and then writes every change through at once; in a rival's house it only sets the
// slot's default lock. A locked slot of the player's opens for good after one rewarded ad.

#include <string>

#include "economy/slots/MoneyProducerVXT.h"
#include "economy/slots/WorkerSlotVXT.h"
#include "framework/data_structures/BigNumber.h"
#include "platform/content/InterfaceRef.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "play_flow/datas/WorldDataVXT.h"
#include "ui_framework/follower/IWorldButtonPoint.h"

class WorkerSlotSaverVXT : public platform::RegisteredComponent<WorkerSlotSaverVXT> {
  public:
    using BigNumber = ZOVExtension::BigNumber;

    static constexpr char kWorkerKey[] = "slot_worker_id_";
    static constexpr char kMoneyKey[] = "slot_worker_money_";
    static constexpr char kLockedKey[] = "slot_locked_";
    static constexpr char kUnlockPlacement[] = "unlock_slot";

    // Scene fields. ID is unique within a world.
    std::string ID;
    bool defaultLock = false;
    platform::Handle<WorkerSlotVXT> slot;
    platform::Handle<MoneyProducerVXT> producer;
    platform::Handle<platform::GameObject> lockGroup;
    // World button point of the screens, reached through IWorldButtonPoint.
    platform::InterfaceRef<ZOVExtension::GUI::IWorldButtonPoint> unlockButton;

    // The stored values of this slot in worldId; each write stores at once. Once the game is restarted
    // (the store wiped) this saver's world is on its way out: its writes are dropped, so nothing of it (a
    // lucky-box draw ending, a worker returned by a knocked-out thief, an unlock ad) reaches the new store.
    std::string WorkerID() const;
    void SetWorkerID(const std::string& id);
    // A stored text that does not read as money gives 0 (logged, and kept aside).
    BigNumber Money() const;
    void SetMoney(const BigNumber& money);
    bool IsLocked() const;
    void SetIsLocked(bool locked);
    const std::string& WorldId() const { return worldId; }

    // The player's house: restore the slot, then store every change.
    void LoadPlayerData();
    // A rival's house: only the default lock.
    void InitBot();
    // The unlock button.
    void ClickUnlock();

  protected:
    void Start() override;

  private:
    std::string Key(const char* prefix) const { return prefix + worldId + "_" + ID; }
    // The stored worker names no record of the world (one that was removed from its content): logged, the
    // waiting money paid into the world's money (source Other), the slot's worker and money keys deleted.
    void PayOutMissingWorker(WorldDataVXT& world, const std::string& storedId);

    std::string worldId;
    // Key(kMoneyKey) for worldId and ID, built when the house is loaded: the money is saved every second.
    std::string moneyKey_;
    bool subscribed_ = false;
    bool storeWiped_ = false;
};
