/*
 * Walks the bot from one guard point to the next and hands over to the chase or idle state.
 * HandleLogic tests for death first, then for a chase, and only then patrols. The patrol has two
 * phases, told apart by isReachGuardPoint: walking until the point is near, then turning and
 * waiting until ChangeGuardPoint starts the next leg.
 */
#include "hostile_bots/police/GuardStateVXT.h"

#include "hostile_bots/police/ChaseStateVXT.h"
#include "hostile_bots/police/PoliceBotVXT.h"
#include "hostile_bots/police/PoliceIdleStateVXT.h"
#include "platform/core/Time.h"

void GuardStateVXT::Enter() {
    // Each entry moves the loop on, so a bot back from a chase heads for the next point, not the
    // one it left.
    ChangeGuardPoint();
    PoliceBotVXT* bot = Owner();
    if (NavmeshAgentControllerVXT* controller = bot->AgentController())
        if (platform::NavMeshAgent* agent = controller->Agent()) agent->speed = bot->patrolSpeed;
}

void GuardStateVXT::ChangeGuardPoint() {
    PoliceBotVXT* bot = Owner();
    isReachGuardPoint = false;
    PatrolAreaVXT* area = bot->patrolArea.Get();
    guardPoint = area ? area->GetSequencePoint() : nullptr;
    if (const platform::Transform* point = guardPoint.Get())
        if (NavmeshAgentControllerVXT* controller = bot->AgentController())
            controller->SetDestination(point->position());
}

void GuardStateVXT::HandleLogic() {
    PoliceBotVXT* bot = Owner();
    if (!bot->IsAlive()) {
        stateMachine->ChangeState<PoliceIdleStateVXT>();
        return;
    }
    if (bot->NeedChasePlayer()) {
        stateMachine->ChangeState<ChaseStateVXT>();
        return;
    }
    const platform::Transform* point = guardPoint.Get();
    if (!point) return;  // no guard points: it stands where it is
    if (NavmeshAgentControllerVXT* controller = bot->AgentController())
        controller->SetDestination(point->position());
    const float now = platform::Time::time();
    if (isReachGuardPoint) {
        // Reached at 12 s with a wait of 3 s, the point is left on the first update after 15 s.
        if (now > timeReach + bot->TimeChangeGuardPoint)
            ChangeGuardPoint();
        else
            bot->Rotate(point->rotation());
    } else if ((bot->transform()->position() - point->position()).Magnitude() < kReachDistance) {
        isReachGuardPoint = true;
        timeReach = now;
    }
}
