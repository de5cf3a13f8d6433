/*
 * Steers one navigation agent for the character that owns it. Awake looks the agent up and
 * disables it; Active enables it, after which the move methods pass it destinations. Moves are
 * gated on the agent's own enabled flag, while the arrival and speed readings need only that the
 * agent exists. The handle is resolved again at every use, so a missing agent turns moves into
 * no-ops and readings into fallback values.
 */
#include "characters/NavmeshAgentControllerVXT.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/render/DebugDraw.h"

ZOV_REGISTER_COMPONENT(NavmeshAgentControllerVXT, "NavmeshAgentControllerVXT")
    .Field("walkRadius", &NavmeshAgentControllerVXT::walkRadius)
    .Field("debug", &NavmeshAgentControllerVXT::debug);

void NavmeshAgentControllerVXT::Awake() {
    agent = platform::Handle<platform::NavMeshAgent>(GetComponent<platform::NavMeshAgent>());
    if (auto* a = agent.Get()) a->SetEnabled(false);
}

// True only when the agent exists, which is why callers that return on false dereference
// agent.Get() without a check of their own.
bool NavmeshAgentControllerVXT::AgentEnabled() const {
    const auto* a = agent.Get();
    return a && a->enabled();
}

void NavmeshAgentControllerVXT::Active(bool active) {
    // Recorded even without an agent, so IsActivated can be true while AgentEnabled is false.
    isActivated = active;
    if (auto* a = agent.Get()) a->SetEnabled(active);
}

void NavmeshAgentControllerVXT::SetPosition(const Vector3& point) {
    if (!AgentEnabled()) return;
    agent.Get()->Warp(point);
}

void NavmeshAgentControllerVXT::SetDestination(const Vector3& targetPosition) {
    if (!AgentEnabled()) return;
    if (debug) platform::Log::Debug("Set destination");
    agent.Get()->SetDestination(targetPosition);
}

void NavmeshAgentControllerVXT::StopMove() {
    if (debug) platform::Log::Debug("Stop move");
    SetDestination(transform()->position());
}

void NavmeshAgentControllerVXT::RandomMove(const Vector3& position) {
    MoveToSample(position);
}

void NavmeshAgentControllerVXT::RandomMove() {
    MoveToSample(Vector3::Zero());
}

void NavmeshAgentControllerVXT::MoveToSample(const Vector3& centre) {
    if (!AgentEnabled()) return;
    // The random offset and the snap add up: with walkRadius 10 the destination can lie up to 20
    // units from centre.
    const Vector3 p = centre + platform::Random::InsideUnitSphere() * walkRadius;
    platform::NavMeshHit hit;
    // A failed sample reports the infinite point; the agent keeps its destination and the next random move
    // picks again.
    if (!platform::NavMesh::SamplePosition(p, hit, walkRadius, platform::NavMesh::kWalkable)) return;
    agent.Get()->SetDestination(hit.position);
}

NavmeshAgentControllerVXT::Vector3 NavmeshAgentControllerVXT::GetReachablePosition(
    const Vector3& position) const {
    platform::NavMeshHit hit;
    platform::NavMesh::SamplePosition(position, hit, walkRadius, platform::NavMesh::kWalkable);
    return hit.position;
}

bool NavmeshAgentControllerVXT::IsReachDestination(float distance) const {
    const auto* a = agent.Get();
    if (!a) return false;
    // Height counts and the comparison is strict: at exactly 0.5 units IsReachTarget is still
    // false.
    return (transform()->position() - a->destination()).Magnitude() < distance;
}

bool NavmeshAgentControllerVXT::IsMoving() const {
    const auto* a = agent.Get();
    return a && a->velocity().Magnitude() > kMovingSpeed;
}

float NavmeshAgentControllerVXT::SpeedPercent() const {
    const auto* a = agent.Get();
    // Guards the division below. The ratio is not clamped: velocity 6 at speed 5 gives 1.2.
    if (!a || a->speed <= 0.0f) return 0.0f;
    return a->velocity().Magnitude() / a->speed;
}

float NavmeshAgentControllerVXT::InteractionRange() const {
    const auto* a = agent.Get();
    return (a ? a->stoppingDistance : 0.0f) + kInteractionMargin;
}

void NavmeshAgentControllerVXT::SetSpeed(float speed) {
    if (auto* a = agent.Get()) a->speed = speed;
}

void NavmeshAgentControllerVXT::DrawGizmos() const {
    platform::DebugDraw::Sphere(transform()->position(), walkRadius);
}
