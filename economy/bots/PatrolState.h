#pragma once
// Wandering: relocks, fights, steals and buys take precedence; otherwise the bot is sent home now and then
// and walks to a random point every PatrolDelayTime.

#include "framework/common/BaseState.h"
#include "framework/common/RandomCooldownTimer.h"

namespace StealBot {

class PlayerBot;

class PatrolState : public ZOVExtension::BaseState<PlayerBot> {
  public:
    void OnCreated() override;
    void HandleLogic() override;

    ZOVExtension::RandomCooldownTimer changePositionTimer;
};

}  // namespace StealBot
