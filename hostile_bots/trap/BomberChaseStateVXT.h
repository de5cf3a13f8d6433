#pragma once
// A trap bot after its player: it follows that player even out of its area, goes off at once when the
// player turns shielded or invisible and in any case TimeExplode seconds after the chase began; a player in
// reach is only marked (Kill). It goes off once per chase: the step ends there.

#include "characters/player/PlayerVXT.h"
#include "framework/common/BaseState.h"
#include "platform/core/Handle.h"

class TrapBotVXT;

class BomberChaseStateVXT : public ZOVExtension::BaseState<TrapBotVXT> {
  public:
    platform::Handle<PlayerVXT> chasePlayer;
    float timeStart = 0.0f;  // game time the chase began

    void Enter() override;
    void HandleLogic() override;
};
