#pragma once
// A house of worker slots in a world scene, as far as the world's start needs it: its kind (empty, the
// player's or a rival bot's) and the points where its owner starts and where stolen workers are delivered.
// At each world start the world manager empties every house and the gameplay manager makes one of them the
// player's and places the player on its start point.
//
// Still to come with the houses' own work: the slots and their savers, the barrier, the togglers, the
// owner's name over the house, the booster copy, the slot queries and the bot fill.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "play_flow/datas/HouseType.h"
#include "play_flow/managers/IWorldHouse.h"

// The world and gameplay managers sit below the economy and reach a house through IWorldHouse.
class WorkerHouseVXT : public platform::RegisteredComponent<WorkerHouseVXT>, public IWorldHouse {
  public:
    // Scene fields ("StartPoint" and "StealPoint" in content).
    platform::Handle<platform::Transform> startPoint;
    platform::Handle<platform::Transform> stealPoint;
    platform::Handle<platform::Transform> boosterParent;

    HouseType Type() const override { return type_; }
    void Empty() override { type_ = HouseType::Empty; }
    void InitPlayerHouse() override { type_ = HouseType::Player; }
    platform::Transform* StartPoint() const override { return startPoint.Get(); }
    platform::Transform* StealPoint() const { return stealPoint.Get(); }
    // Until the slots and the barrier exist, a rival's house only takes its kind.
    platform::Routine IEInitBotHouse(
        platform::Handle<platform::Component> bot,
        std::vector<std::shared_ptr<ZOVExtension::BaseData>> buyableWorkers) override;

  private:
    HouseType type_ = HouseType::Empty;
};
