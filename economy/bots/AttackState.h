#pragma once
// Chasing the player to be fought (the thief, or a random fight) and hitting once in range.

#include "framework/common/BaseState.h"

namespace StealBot {

class PlayerBot;

class AttackState : public ZOVExtension::BaseState<PlayerBot> {
  public:
    void HandleLogic() override;
};

}  // namespace StealBot
