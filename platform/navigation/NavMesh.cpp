/*
 * Static facade that forwards each query, arguments unchanged, to the NavMeshWorld of the current
 * runtime. It keeps no state, and NavMeshWorld::Get creates an empty world on first use, so
 * queries before a build simply find no mesh.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavMeshWorld.h"

namespace platform {

bool NavMesh::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask) {
    return NavMeshWorld::Get().SamplePosition(point, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    return NavMeshWorld::Get().CalculatePath(source, target, areaMask, path);
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
    return NavMeshWorld::Get().Raycast(source, target, hit, areaMask);
}

}  // namespace platform
