#pragma once
// Walking to a conveyor worker the bots may take and sending it to the house's first free slot, for free.
// With one free slot or none the bot goes selling first, so one slot stays free for a theft.

#include <vector>

#include "economy/workers/WorkerVXT.h"
#include "framework/common/BaseState.h"
#include "platform/core/Handle.h"

namespace StealBot {

class PlayerBot;

class BuyState : public ZOVExtension::BaseState<PlayerBot> {
  public:
    // A new visit gives the walk a fresh time-out.
    void Enter() override;
    void HandleLogic() override;

    platform::Handle<WorkerVXT> buyingWorker;

  private:
    std::vector<WorkerVXT*> candidates_;  // kept between picks; only valid while one is being made
};

}  // namespace StealBot
