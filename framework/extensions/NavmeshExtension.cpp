/*
 * Answers walking questions by snapping points onto the navigation mesh and then asking it for
 * paths or ray hits. GetPath snaps both ends through SamplePosition, TotalNavmeshPathMagnitude
 * sums the legs between the corners it returns, and GetFurthestInNav ranks candidates by that sum.
 * HasPath skips the snapping and tests its points as given. GetMovablePoints fans out calls to
 * GetMovablePoint, which snaps through TrySamplePosition so that a failed sample is noticed.
 */
#include "framework/extensions/NavmeshExtension.h"

#include "platform/math/Quaternion.h"
#include "platform/navigation/NavMesh.h"

namespace ZOVExtension {

using platform::NavMesh;
using platform::NavMeshHit;
using platform::Vector3;

Vector3 NavmeshExtension::SamplePosition(const Vector3& position, float distance) {
    NavMeshHit hit;
    NavMesh::SamplePosition(position, hit, distance, NavMesh::kWalkable);
    return hit.position;
}

bool NavmeshExtension::TrySamplePosition(const Vector3& position, float distance, Vector3& result) {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(position, hit, distance, NavMesh::kWalkable)) return false;
    result = hit.position;
    return true;
}

std::vector<Vector3> NavmeshExtension::GetPath(const Vector3& point, const Vector3& target,
                                               float sampleDistance) {
    // Both ends must pass the magnitude test below. It is written as a negated <= so that a NaN
    // length is rejected along with an infinite one.
    const Vector3 start = SamplePosition(point, sampleDistance);
    const Vector3 end = SamplePosition(target, sampleDistance);
    // A failed sample reports the infinite point.
    if (!(end.Magnitude() <= 9999999.0f) || !(start.Magnitude() <= 9999999.0f)) return {};
    platform::NavMeshPath path;
    NavMesh::CalculatePath(start, end, NavMesh::kAllAreas, path);
    return path.corners;
}

float NavmeshExtension::TotalNavmeshPathMagnitude(const Vector3& target, const Vector3& destination,
                                                  float sampleDistance) {
    const std::vector<Vector3> corners = GetPath(target, destination, sampleDistance);
    float total = 0.0f;
    // Corners (0,0,0), (3,0,0) and (3,0,4) add up to 3 + 4 = 7. Fewer than two corners leave the
    // total at 0.
    for (size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
    return total;
}

bool NavmeshExtension::HasPath(const Vector3& position, const Vector3& target) {
    platform::NavMeshPath path;
    NavMesh::CalculatePath(position, target, NavMesh::kAllAreas, path);
    // A partial path, which stops short of the target, counts as no path here, although GetPath
    // would still return its corners.
    return path.status == platform::NavMeshPathStatus::PathComplete;
}

Vector3 NavmeshExtension::GetMovablePoint(const Vector3& position, const Vector3& direction,
                                          float maxDistance) {
    // A direction too short to normalise becomes zero, which puts the probe on position itself.
    const Vector3 dir = direction.Magnitude() > 0.00001f ? direction.Normalized() : Vector3::Zero();
    const Vector3 probe = position + dir * maxDistance;
    Vector3 snapped;
    // Without a mesh point near the probe there is nowhere to go: stay (never head for the infinite point).
    if (!TrySamplePosition(probe, 20.0f, snapped)) return position;
    NavMeshHit hit;
    // A true result means an edge of the mesh cuts the straight walk to snapped, so the point of
    // the cut is as far as one can go.
    if (NavMesh::Raycast(position, snapped, hit, NavMesh::kAllAreas)) return hit.position;
    return snapped;
}

std::vector<Vector3> NavmeshExtension::GetMovablePoints(const Vector3& position, float /*height*/, int numRay,
                                                        float range) {
    std::vector<Vector3> out{GetMovablePoint(position, Vector3::Forward(), range)};
    // numRay counts pairs, so the result holds 1 + 2 * numRay points. With 0 the loop is not
    // entered and the division below is never reached.
    for (int i = 1; i <= numRay; ++i) {
        // With numRay 4 the angles are 45, 90, 135 and 180 degrees to either side.
        const float a = (180.0f / numRay) * i;
        out.push_back(GetMovablePoint(
            position, platform::Quaternion::AngleAxis(-a, Vector3::Up()) * Vector3::Forward(), range));
        out.push_back(GetMovablePoint(
            position, platform::Quaternion::AngleAxis(a, Vector3::Up()) * Vector3::Forward(), range));
    }
    return out;
}

Vector3 NavmeshExtension::GetFurthestInNav(const std::vector<Vector3>& points, const Vector3& target,
                                           float sampleDistance) {
    return IEnumerableExtension::MaxBy(
        points, [&](const Vector3& p) { return TotalNavmeshPathMagnitude(target, p, sampleDistance); });
}

}  // namespace ZOVExtension
