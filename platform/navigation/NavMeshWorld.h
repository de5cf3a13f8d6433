#pragma once
// The navigation mesh of a runtime (a frame system, made on first use): built with Recast from the static
// collider geometry (boxes and meshes flagged navigationStatic, triggers left out) and queried with Detour.

#include <memory>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Runtime.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/navigation/NavMeshPath.h"

namespace platform {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;  // degrees
    // Voxel size; 0 means a third of the agent radius.
    float cellSize = 0.0f;
};

class NavMeshWorld final : public FrameSystem {
  public:
    // Path ends (and agents) are snapped to the mesh within these half-extents.
    static constexpr float kPathSearchHorizontal = 1.0f;
    static constexpr float kPathSearchVertical = 2.0f;
    static constexpr int kMaxPathPolys = 512;

    static NavMeshWorld& Get();
    static NavMeshWorld* TryGet();

    NavMeshWorld();
    ~NavMeshWorld() override;

    // Rebuilds from the colliders now in the collision world. False (and no mesh) when nothing walkable.
    bool Build(const NavMeshBuildSettings& settings = {});
    // Rebuilds from world-space triangles (three indices each).
    bool BuildFromTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                            const NavMeshBuildSettings& settings = {});
    // Rebuilds after every scene load, once that scene's objects exist.
    void BuildOnSceneLoad(const NavMeshBuildSettings& settings = {});
    void Clear();
    bool HasMesh() const;
    int PolygonCount() const;

    bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const;
    bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    EventToken sceneLoadToken_;
};

}  // namespace platform
