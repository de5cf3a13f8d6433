#pragma once
// Walking to the barrier's move point and locking the barrier once less than half a second is left on it.

#include "framework/common/BaseState.h"

namespace StealBot {

class PlayerBot;

class LockBaseState : public ZOVExtension::BaseState<PlayerBot> {
  public:
    void Enter() override;
    void HandleLogic() override;
};

}  // namespace StealBot
