#pragma once
// A trap bot waiting at its post, its warning shown: an unprotected player in its area starts the chase.

#include "framework/common/BaseState.h"

class TrapBotVXT;

class BomberIdleVXT : public ZOVExtension::BaseState<TrapBotVXT> {
  public:
    void Enter() override;
    void HandleLogic() override;
};
