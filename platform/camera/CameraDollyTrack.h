#pragma once
// A rail for a virtual camera (VirtualCamera.h): a polyline of waypoints in the track object's own space.
// A virtual camera with a CameraTrackedDolly on this track stands at the point of the polyline nearest to
// its follow target, so it glides along the rail as the target moves.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector3.h"

namespace platform {

class CameraDollyTrack final : public Component {
  public:
    std::vector<Vector3> waypoints;  // local to this object; straight segments between them

    // The point of the polyline nearest to a world point, in world space. One waypoint is that point;
    // without any the track's own position.
    Vector3 NearestPoint(const Vector3& worldPoint) const;
};

// On a virtual camera: its position is the track's point nearest to the follow target (the look-at target
// still turns it). Without a track or a target the camera's other framing applies.
class CameraTrackedDolly final : public Component {
  public:
    Handle<CameraDollyTrack> path;
};

}  // namespace platform
