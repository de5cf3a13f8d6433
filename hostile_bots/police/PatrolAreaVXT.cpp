/*
 * Hands out guard points from a list: in turn through a stored index, at random, or the first one.
 * Only the sequential call moves the index.
 */
#include "hostile_bots/police/PatrolAreaVXT.h"

#include "platform/core/Random.h"

ZOV_REGISTER_COMPONENT(PatrolAreaVXT, "PatrolAreaVXT")
    .Field("randomPoint", &PatrolAreaVXT::randomPoint)
    .Field("points", &PatrolAreaVXT::points)
    .Field("pointIndex", &PatrolAreaVXT::pointIndex);

platform::Transform* PatrolAreaVXT::GetSequencePoint() {
    const int count = static_cast<int>(points.size());
    if (count == 0) return nullptr;
    // The index moves before it is read: with three points and index 0, successive calls return
    // points 1, 2, 0 and 1.
    pointIndex += 1;
    // Also brings back an index a scene set out of range.
    if (pointIndex >= count || pointIndex < 0) pointIndex = 0;
    return points[static_cast<size_t>(pointIndex)].Get();
}

platform::Transform* PatrolAreaVXT::DefaultPoint() const {
    return points.empty() ? nullptr : points.front().Get();
}

platform::Transform* PatrolAreaVXT::GetRandomPoint() const {
    if (points.empty()) return nullptr;
    return points[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(points.size())))].Get();
}
