#pragma once
// A police bot running after the player: its chase effect shows, it heads for the player's spot on the mesh
// and, within AttackRange, hits (the shove, then the Bonk sound). It goes back to guarding as soon as it no
// longer needs to chase, and to the idle state once dead.

#include "framework/common/BaseState.h"

class PoliceBotVXT;

class ChaseStateVXT : public ZOVExtension::BaseState<PoliceBotVXT> {
  public:
    void Enter() override;
    void HandleLogic() override;
    void Exit() override;
};
