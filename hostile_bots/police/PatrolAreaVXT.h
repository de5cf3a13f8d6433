#pragma once
// The guard points of a police bot, walked in a loop. The returned points are valid this frame; a point
// destroyed since, or asked of an empty list, reads as none (the guard then stands still).

#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

class PatrolAreaVXT : public platform::RegisteredComponent<PatrolAreaVXT> {
  public:
    bool randomPoint = false;  // not read
    std::vector<platform::Handle<platform::Transform>> points;
    int pointIndex = 0;

    // The next point of the loop: the first call gives the second point (the first when there is only one).
    platform::Transform* GetSequencePoint();
    // The first point.
    platform::Transform* DefaultPoint() const;
    platform::Transform* GetNextWayPoint() { return GetSequencePoint(); }
    platform::Transform* GetRandomPoint() const;
};
