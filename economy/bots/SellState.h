#pragma once
// Walking to a random occupied slot of the bot's own house and selling its worker (no money). Entered from
// buying it sells until two slots are free, so the purchase can follow; entered otherwise, until one is.

#include "framework/common/BaseState.h"

namespace StealBot {

class PlayerBot;

class SellState : public ZOVExtension::BaseState<PlayerBot> {
  public:
    void Enter() override;
    void HandleLogic() override;

    int sellSlot = -1;
    // Free slots to reach before the bot returns to patrolling.
    int neededFree = 1;

  private:
    void PickSlot();
};

}  // namespace StealBot
