#pragma once
// A toggler group driven by the player's presence: closed from the start, open while the player is inside
// (a gate's lamps, the guards woken).

#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "world_objects/toggler/TogglerGroup.h"
#include "world_objects/trigger/IPlayerEnterTriggerVXT.h"
#include "world_objects/trigger/IPlayerExitTriggerVXT.h"

class TogglerTriggerVXT : public platform::RegisteredComponent<TogglerTriggerVXT>,
                          public IPlayerEnterTriggerVXT,
                          public IPlayerExitTriggerVXT {
  public:
    platform::Handle<TogglerGroup> group;

    void OnPlayerEnter(PlayerVXT* player) override;
    void OnPlayerExit(PlayerVXT* player) override;

  protected:
    void Start() override;
};
