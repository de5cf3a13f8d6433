#pragma once
// The navigation agent of every character that walks by itself (bots, rival bots, workers; not the player).
// It switches the agent on and off, teleports it, gives it destinations (fixed, or random within
// walkRadius), and answers the per-frame questions: arrived, moving, how fast against its top speed.
// Steering, speed, acceleration, radius, height and stopping distance are the agent's own settings.
//
// The agent starts disabled: it does nothing until its owner calls Active(true).

#include <string>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"
#include "platform/navigation/NavMeshAgent.h"

class NavmeshAgentControllerVXT : public platform::RegisteredComponent<NavmeshAgentControllerVXT> {
  public:
    using Vector3 = platform::Vector3;

    // The distance IsReachTarget uses, in units.
    static constexpr float kReachTargetDistance = 0.5f;
    // Velocities at or below this length count as standing, in units per second.
    static constexpr float kMovingSpeed = 0.01f;
    // InteractionRange reaches this far past the stopping distance.
    static constexpr float kInteractionMargin = 3.0f;

    // Enables or disables the agent (a disabled agent leaves its object where it is and does not steer).
    void Active(bool active);
    // While enabled: teleports to point, without a path, velocity zero. Nothing while disabled.
    virtual void SetPosition(const Vector3& point);
    // While enabled: the agent plans a path to targetPosition and follows it.
    void SetDestination(const Vector3& targetPosition);
    // The object's own position becomes the destination (while enabled; the debug line is written always).
    void StopMove();
    // While enabled: a random point within walkRadius of position, snapped to the walkable mesh within
    // walkRadius, becomes the destination. When no mesh point lies that near, the destination is kept.
    void RandomMove(const Vector3& position);
    // The same around the world origin, wherever the agent stands.
    void RandomMove();
    // The nearest walkable mesh point within walkRadius of position; the infinite point when there is none
    // (for measuring only: test it before moving anything there).
    Vector3 GetReachablePosition(const Vector3& position) const;

    // The straight 3D distance from the object to the agent's destination is below distance.
    bool IsReachDestination(float distance) const;
    bool IsReachTarget() const { return IsReachDestination(kReachTargetDistance); }
    bool IsMoving() const;
    // Velocity length over the agent's speed setting: 0 standing, about 1 at full speed.
    float SpeedPercent() const;
    // Stopping distance + 3.
    float InteractionRange() const;
    void SetSpeed(float speed);
    platform::NavMeshAgent* Agent() const { return agent.Get(); }
    bool IsActivated() const { return isActivated; }
    // The walk radius around the object, for the editor's debug drawing.
    void DrawGizmos() const;

    // Radius of random moves and of position sampling, in units.
    float walkRadius = 10.0f;
    // Writes "Set destination" and "Stop move" to the log.
    bool debug = false;

  protected:
    void Awake() override;

  private:
    bool AgentEnabled() const;
    void MoveToSample(const Vector3& centre);

    platform::Handle<platform::NavMeshAgent> agent;
    bool isActivated = false;
};
