/*
 * Blends two camera poses by one weight, clamped first so that position, rotation and field of
 * view all stop at either end.
 */
#include "platform/camera/CameraPose.h"

#include "platform/math/Mathf.h"

namespace platform {

CameraPose CameraPose::Lerp(const CameraPose& a, const CameraPose& b, float t) {
    t = Mathf::Clamp01(t);
    CameraPose out;
    out.position = a.position + (b.position - a.position) * t;
    out.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
    out.fieldOfView = Mathf::Lerp(a.fieldOfView, b.fieldOfView, t);
    return out;
}

}  // namespace platform
