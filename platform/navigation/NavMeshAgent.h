#pragma once
// An agent that walks its object along navigation-mesh paths. Each agent follows its own path corridor (the
// corner list of its last path); there is no avoidance between agents. Disabling drops the path and keeps
// every setting. The object follows the agent: the agent reads the object's position at the start of its
// step and writes the new one back.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/navigation/NavMeshPath.h"

namespace platform {

class NavMeshAgent : public Component {
  public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second, for facing the direction of travel
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    int areaMask = -1;
    bool isStopped = false;
    bool updatePosition = true;
    bool updateRotation = true;

    // Plans a path to target; an unchanged target is not planned again. False when no path can be made.
    std::string TypeName() const override { return "NavMeshAgent"; }

    bool SetDestination(const Vector3& target);
    // Jumps to the mesh point nearest position (within the path search extents) and drops the path.
    bool Warp(const Vector3& position);
    void ResetPath();

    Vector3 destination() const { return destination_; }
    bool hasPath() const { return !corners_.empty(); }
    bool pathPending() const { return false; }  // paths are planned at once
    NavMeshPathStatus pathStatus() const { return status_; }
    const std::vector<Vector3>& pathCorners() const { return corners_; }
    // Path length from the agent's position to the end of its path; 0 without a path.
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }
    bool isOnNavMesh() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    std::vector<Vector3> corners_;  // corners still ahead; the last is the path's end
    NavMeshPath planScratch_;       // kept between plans so a new destination reuses its buffer
    Vector3 destination_;
    Vector3 requested_;
    bool hasRequest_ = false;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    Vector3 velocity_;
};

}  // namespace platform
