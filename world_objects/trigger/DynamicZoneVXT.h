#pragma once
// One zone of a dynamic group: tells its group when the player comes in and goes out.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "world_objects/trigger/DynamicGroupVXT.h"
#include "world_objects/trigger/IPlayerEnterTriggerVXT.h"
#include "world_objects/trigger/IPlayerExitTriggerVXT.h"

class DynamicZoneVXT : public platform::RegisteredComponent<DynamicZoneVXT>,
                       public IPlayerEnterTriggerVXT,
                       public IPlayerExitTriggerVXT {
  public:
    platform::Handle<DynamicGroupVXT> group;

    void OnPlayerEnter(PlayerVXT* player) override;
    void OnPlayerExit(PlayerVXT* player) override;
};
