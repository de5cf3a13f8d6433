#pragma once
// The area at a house's steal point: while the player stands in it with a stolen worker, the worker is
// delivered into the house. Only the player's own house takes the player's worker; a rival's house would
// otherwise swallow it.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "world_objects/trigger/IPlayerStayTriggerVXT.h"

class WorkerHouseVXT;

class StealTrigger : public platform::RegisteredComponent<StealTrigger>, public IPlayerStayTriggerVXT {
  public:
    static constexpr char kCharacterId[] = "player";

    platform::Handle<WorkerHouseVXT> workerHouse;

    void OnPlayerStay(PlayerVXT* player) override;
};
