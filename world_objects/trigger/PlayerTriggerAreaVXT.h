#pragma once
// An area that turns the dispatch's enter and exit calls into events, so that bots, world buttons, money
// producers and camera zones need not sit on the overlapped object. Handlers of the enter event still see
// the old stayingPlayer (none); it is set after them, and cleared after the exit handlers.

#include "characters/player/PlayerVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "world_objects/trigger/IPlayerEnterTriggerVXT.h"
#include "world_objects/trigger/IPlayerExitTriggerVXT.h"

class PlayerTriggerAreaVXT : public platform::RegisteredComponent<PlayerTriggerAreaVXT>,
                             public IPlayerEnterTriggerVXT,
                             public IPlayerExitTriggerVXT {
  public:
    platform::Event<PlayerVXT*> OnPlayerEnterEvent;
    platform::Event<PlayerVXT*> OnPlayerExitEvent;

    // The player while it stands in the area; none otherwise (and once that player is gone).
    PlayerVXT* stayingPlayer() const { return stayingPlayer_.Get(); }

    void OnPlayerEnter(PlayerVXT* player) override;
    void OnPlayerExit(PlayerVXT* player) override;

  private:
    platform::Handle<PlayerVXT> stayingPlayer_;
};
