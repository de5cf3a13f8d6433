#pragma once
// Debug drawing beyond the platform's primitives. Seen only where a debug-draw listener is installed.

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

class GizmosExtension {
  public:
    // The outline of a capsule: spheres of radius at both ends joined by four lines, offset by the radius
    // on two directions across the axis. The across directions come from the world left and forward
    // axes, so an axis along one of them collapses two of the lines onto the centre line.
    static void DrawCapsule(const platform::Vector3& startPos, const platform::Vector3& endPos, float radius,
                            const platform::Color& color);
};
