#pragma once
// The navigation mesh of a runtime (a frame system, made on first use): built with Recast from the static
// collider geometry (boxes and meshes flagged navigationStatic, triggers left out) and queried with Detour.

#include <memory>
#include <string_view>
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

// How a build ended; every outcome but Built leaves no mesh.
enum class NavMeshBuildStatus {
    Built,
    NoGeometry,      // no static, non-trigger box or mesh collider to walk on
    BadTriangles,    // a triangle names a vertex that does not exist
    TooLarge,        // the walkable area needs more cells than one tile holds at this cell size
    RecastFailed,    // a voxel step (height field, regions, contours, polygons) failed
    NoWalkableArea,  // the geometry leaves no polygon an agent can stand on
    DetourFailed,    // the navigation data or its query could not be made
};
// One line for a log: why there is no mesh ("built" for Built).
const char* DescribeNavMeshBuild(NavMeshBuildStatus status);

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

    // Rebuilds from the colliders now in the collision world. False (and no mesh) when it fails; the
    // reason is logged once, naming `world` (the active scene when empty), and kept in LastBuildStatus. A
    // world without any static geometry (a scene of managers) is told at information level only.
    bool Build(const NavMeshBuildSettings& settings = {}, std::string_view world = {});
    // Rebuilds from world-space triangles (three indices each); failures are logged as Build's are.
    bool BuildFromTriangles(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                            const NavMeshBuildSettings& settings = {}, std::string_view world = {});
    // Rebuilds after every scene load, once that scene's objects exist, named after the scene.
    void BuildOnSceneLoad(const NavMeshBuildSettings& settings = {});
    NavMeshBuildStatus LastBuildStatus() const { return lastStatus_; }
    void Clear();
    bool HasMesh() const;
    int PolygonCount() const;

    bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask) const;
    bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const;
    bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) const;

  private:
    struct Impl;
    NavMeshBuildStatus BuildMesh(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                                 const NavMeshBuildSettings& settings);
    bool Report(NavMeshBuildStatus status, std::string_view world);

    std::unique_ptr<Impl> impl_;
    NavMeshBuildStatus lastStatus_ = NavMeshBuildStatus::NoGeometry;
    EventToken sceneLoadToken_;
};

}  // namespace platform
