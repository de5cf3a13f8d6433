#pragma once
// The arena's view trigger: the player's first entry plays a short camera sequence (the player stands still
// meanwhile) and then wakes its bot (for a boss, the fight's announcement). It plays once per replay cycle:
// a replay lets it play again.

#include "hostile_bots/police/PoliceBotVXT.h"
#include "platform/core/Routine.h"
#include "world_objects/camera/CameraViewGroupVXT.h"
#include "world_objects/trigger/PlayerTriggerVXT.h"

class ViewBotFaceTriggerVXT : public platform::RegisteredComponent<ViewBotFaceTriggerVXT, PlayerTriggerVXT> {
  public:
    platform::Handle<CameraViewGroupVXT> viewGroup;
    platform::Handle<PoliceBotVXT> bot;
    bool isView = false;

    void OnPlayerEnter(PlayerVXT* player) override;
    void OnPlayerRevive() { isView = false; }

  protected:
    void Start() override;

  private:
    platform::Routine IEView();
};
