#pragma once
// Waiting for the bot to get up after a knock-back.

#include "framework/common/BaseState.h"

namespace StealBot {

class PlayerBot;

class IdleState : public ZOVExtension::BaseState<PlayerBot> {
  public:
    void HandleLogic() override;
};

}  // namespace StealBot
