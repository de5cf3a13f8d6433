#pragma once
// Queries on the current runtime's navigation mesh. Area masks: walkable polygons carry flag 1, so mask 1
// is the walkable area and -1 is every area.

#include "platform/navigation/NavMeshHit.h"
#include "platform/navigation/NavMeshPath.h"

namespace platform {

class NavMesh {
  public:
    static constexpr int kAllAreas = -1;
    static constexpr int kWalkable = 1;

    // The nearest mesh point within maxDistance of point. False (and the infinite point) when none.
    static bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask);
    // A path between two points, each of which must lie within the path search extents of the mesh
    // (see NavMeshWorld); a target that cannot be reached gives a partial path to the closest point.
    static bool CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path);
    // Walks a straight line over the mesh; true when a mesh edge stops it before target (hit says where).
    static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask);
};

}  // namespace platform
