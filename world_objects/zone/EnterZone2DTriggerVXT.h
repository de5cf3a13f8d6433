#pragma once
// The entry of a side view: while the player is inside any area of its group the zone's side view holds;
// the group's first enter starts it, its last exit ends it (the player's ExitZone2D). The group is
// followed from this component's first frame.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "world_objects/trigger/GroupPlayerTriggerAreaVXT.h"
#include "world_objects/zone/Zone2DVXT.h"

class EnterZone2DTriggerVXT : public platform::RegisteredComponent<EnterZone2DTriggerVXT> {
  public:
    platform::Handle<GroupPlayerTriggerAreaVXT> area;
    platform::Handle<Zone2DVXT> zone;

  protected:
    void Start() override;
};
