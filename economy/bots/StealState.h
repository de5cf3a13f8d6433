#pragma once
// Walking into the player's house, taking a worker from a random stealable slot, and carrying it home to
// the house's steal point.

#include "framework/common/BaseState.h"

namespace StealBot {

class PlayerBot;

class StealState : public ZOVExtension::BaseState<PlayerBot> {
  public:
    // A new visit gives the walk a fresh time-out.
    void Enter() override;
    void HandleLogic() override;

    int stealingSlot = -1;

  private:
    void TakeWorker();
    void CarryHome();
};

}  // namespace StealBot
