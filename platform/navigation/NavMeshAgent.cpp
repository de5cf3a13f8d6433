/*
 * Moves an object along a corner list planned by NavMeshWorld. SetDestination fills corners_ in
 * one synchronous call, and each Update consumes corners from the front as the object reaches
 * them, then derives velocity and facing from the distance really covered. Warp, ResetPath and
 * disabling all empty the list, which is what stops the movement.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/navigation/NavMeshWorld.h"

namespace platform {

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isActiveAndEnabled()) return false;
    // A repeated target, within the Vector3 tolerance, reuses the last result, including a failed
    // one. ResetPath clears hasRequest_, so the same target is planned afresh after it.
    if (hasRequest_ && target == requested_) return status_ != NavMeshPathStatus::PathInvalid;
    hasRequest_ = true;
    requested_ = target;
    NavMeshPath& path = planScratch_;
    NavMeshWorld::Get().CalculatePath(transform()->position(), target, areaMask, path);
    status_ = path.status;
    if (path.status == NavMeshPathStatus::PathInvalid) {
        corners_.clear();
        return false;
    }
    // For a partial path this is the closest reachable point, not the requested target.
    destination_ = path.corners.back();
    // The first corner is the (snapped) start itself.
    corners_.assign(path.corners.begin() + 1, path.corners.end());
    // A path of one corner would leave nothing to follow, so its end is kept as the corner ahead.
    if (corners_.empty()) corners_.push_back(destination_);
    return true;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMeshHit hit;
    // The path and velocity are dropped before the search, so a failed warp leaves the agent
    // without a path too.
    ResetPath();
    velocity_ = Vector3::Zero();
    if (!NavMeshWorld::Get().SamplePosition(position, hit, NavMeshWorld::kPathSearchVertical, areaMask))
        return false;
    transform()->SetPosition(hit.position);
    return true;
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
    hasRequest_ = false;
    status_ = NavMeshPathStatus::PathInvalid;
}

float NavMeshAgent::remainingDistance() const {
    if (corners_.empty()) return 0.0f;
    // From (0, 0, 0) with corners (3, 0, 0) and (3, 0, 4) this sums 3 + 4 = 7.
    float total = Vector3::Distance(transform()->position(), corners_.front());
    for (size_t i = 1; i < corners_.size(); ++i) total += Vector3::Distance(corners_[i - 1], corners_[i]);
    return total;
}

bool NavMeshAgent::isOnNavMesh() const {
    if (!isActiveAndEnabled()) return false;
    NavMeshHit hit;
    // On the mesh means within kPathSearchVertical of it in a straight line, not exactly on its
    // surface.
    return NavMeshWorld::Get().SamplePosition(transform()->position(), hit, NavMeshWorld::kPathSearchVertical,
                                              areaMask);
}

void NavMeshAgent::OnEnable() {
    velocity_ = Vector3::Zero();
}

void NavMeshAgent::OnDisable() {
    ResetPath();
    velocity_ = Vector3::Zero();
}

void NavMeshAgent::Update() {
    const float dt = Time::deltaTime();
    // Cleared first so that each early return below reports a standing agent.
    velocity_ = Vector3::Zero();
    if (corners_.empty() || isStopped || dt <= 0.0f) return;
    const Vector3 start = transform()->position();
    // Walk no further than the stopping distance short of the end; the path is kept while it stands there.
    float step = std::min(speed * dt, remainingDistance() - std::max(stoppingDistance, 0.0f));
    // At speed 3.5 and dt 0.02 the step is 0.07, but with 0.5 left and a stopping distance of 0.45
    // it is cut to 0.05.
    if (step <= 0.0f) return;
    Vector3 pos = start;
    while (step > 0.0f && !corners_.empty()) {
        const Vector3 to = corners_.front() - pos;
        const float d = to.Magnitude();
        // Distance left after a corner carries on to the next, so corners do not slow the agent. A
        // corner at zero distance is consumed here and never reaches the division by d.
        if (d <= step) {
            pos = corners_.front();
            step -= d;
            corners_.erase(corners_.begin());
            continue;
        }
        pos += to / d * step;
        step = 0.0f;
    }
    // Straight displacement over time, so a frame that rounds a corner reports less than speed.
    velocity_ = (pos - start) / dt;
    if (updatePosition) transform()->SetPosition(pos);
    // Height is ignored so the object stays upright on slopes. Below about 1e-4 units per second
    // the direction is too weak to turn towards.
    const Vector3 flat{velocity_.x, 0.0f, velocity_.z};
    if (updateRotation && flat.SqrMagnitude() > 1e-8f) {
        const Quaternion want = Quaternion::LookRotation(flat, Vector3::Up());
        transform()->SetRotation(Quaternion::RotateTowards(transform()->rotation(), want, angularSpeed * dt));
    }
}

}  // namespace platform

#include "platform/content/TypeRegistry.h"

namespace platform {
ZOV_REGISTER_COMPONENT(NavMeshAgent, "NavMeshAgent")
    .Field("speed", &NavMeshAgent::speed)
    .Field("angularSpeed", &NavMeshAgent::angularSpeed)
    .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
    .Field("radius", &NavMeshAgent::radius)
    .Field("height", &NavMeshAgent::height)
    .Field("areaMask", &NavMeshAgent::areaMask)
    .Field("updatePosition", &NavMeshAgent::updatePosition)
    .Field("updateRotation", &NavMeshAgent::updateRotation);
}  // namespace platform
