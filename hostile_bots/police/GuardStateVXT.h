#pragma once
// A police bot walking its guard points in a loop: it goes to a point, turns to the point's facing and waits
// TimeChangeGuardPoint there, then goes on to the next. It leaves for the chase once the bot needs to chase
// and for the idle state once the bot is dead. Without guard points it stands still.

#include "framework/common/BaseState.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

class PoliceBotVXT;

class GuardStateVXT : public ZOVExtension::BaseState<PoliceBotVXT> {
  public:
    // Nearer than this (3D) to its guard point, the bot has reached it.
    static constexpr float kReachDistance = 1.0f;

    platform::Handle<platform::Transform> guardPoint;
    bool isReachGuardPoint = false;
    float timeReach = 0.0f;  // game time the point was reached, seconds

    void Enter() override;
    void HandleLogic() override;
    // The next point of the loop becomes the destination.
    void ChangeGuardPoint();
};
