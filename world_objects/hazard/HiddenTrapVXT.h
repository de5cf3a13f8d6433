#pragma once
// A hidden trap: its effect stays hidden until the player runs into it, then shows (when active).

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "world_objects/trigger/PlayerTriggerVXT.h"

class HiddenTrapVXT : public platform::RegisteredComponent<HiddenTrapVXT, PlayerTriggerVXT> {
  public:
    bool isActive = true;
    platform::Handle<platform::GameObject> effect;

    void OnPlayerEnter(PlayerVXT* player) override;

  protected:
    void Start() override;
};
