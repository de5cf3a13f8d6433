#pragma once
// Several areas as one: one enter when the player comes into any of them, one exit when it has left all of
// them. It counts the areas entered and not yet left; the count follows the areas' calls only from the
// group's first frame, when it subscribes (an area entered earlier is not counted, so its exit takes the
// count below zero and raises the group's exit).

#include <vector>

#include "characters/player/PlayerVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "world_objects/trigger/PlayerTriggerAreaVXT.h"

class GroupPlayerTriggerAreaVXT : public platform::RegisteredComponent<GroupPlayerTriggerAreaVXT> {
  public:
    std::vector<platform::Handle<PlayerTriggerAreaVXT>> areas;
    platform::Event<PlayerVXT*> OnPlayerEnterGroup;
    platform::Event<PlayerVXT*> OnPlayerExitGroup;
    int count = 0;

    void OnPlayerEnterArea(PlayerVXT* player);
    void OnPlayerExitArea(PlayerVXT* player);

  protected:
    void Start() override;
};
