#pragma once
// A house of the world as the world and gameplay managers see it. Implemented by the economy's
// WorkerHouseVXT (a higher layer); the world manager's `houses` field refers to the houses of its scene.

#include <memory>
#include <string>
#include <vector>

#include "framework/data_structures/BigNumber.h"
#include "framework/datas/BaseData.h"
#include "platform/content/InterfaceRef.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "play_flow/datas/HouseType.h"
#include "play_flow/managers/IRivalBot.h"

class IWorldHouse {
  public:
    virtual HouseType Type() const = 0;
    // Clears the house: no owner, kind Empty, togglers closed, slots hidden.
    virtual void Empty() = 0;
    // Makes it the player's house: label, kind Player, togglers open, the player's saved slots restored from
    // the store, booster points placed.
    virtual void InitPlayerHouse() = 0;
    // Where the owner is placed at the start; none when the house has no start point.
    virtual platform::Transform* StartPoint() const = 0;
    // The money waiting in the house's producers (the sum over its slots) and emptying them; the play
    // screen's money group reads and collects it. The house's slots answer these once they produce; until
    // then a house holds nothing.
    virtual ZOVExtension::BigNumber GetMoneyEarned() const { return ZOVExtension::BigNumber::Zero; }
    virtual void ClearMoney() {}

    // Fills the house for a rival bot, to its end: the bot (none when the world has no bot template)
    // becomes its owner, kind Bot, togglers closed, random workers of buyableWorkers (the world's worker
    // records a bot may buy) placed one per frame, barrier locked for a random time.
    virtual platform::Routine IEInitBotHouse(
        platform::InterfaceRef<IRivalBot> bot,
        std::vector<std::shared_ptr<ZOVExtension::BaseData>> buyableWorkers) = 0;
    // Shows the owner's name over the house (a rival bot's name).
    virtual void SetName(const std::string& /*name*/) {}
    // The rival bot owning the house; none for an empty or the player's house. Valid for this frame.
    virtual IRivalBot* OwnerBot() const { return nullptr; }
    // Locks the house's barrier for its base lock time (a bot let out to steal keeps its own house shut).
    virtual void LockBarrier() {}

  protected:
    ~IWorldHouse() = default;
};

ZOV_KEEP_COMPONENT_LIST(IWorldHouse);
