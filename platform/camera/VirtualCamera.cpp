/*
 * Keeps a shared registry of enabled virtual cameras and computes the pose of each on request.
 * Enabling and disabling maintain the registry, which callers read through Enabled(). A pose
 * starts from the camera's own transform, is refined by the sibling components in a fixed order,
 * and is written back before the shake, so noise never accumulates from frame to frame.
 */
#include "platform/camera/VirtualCamera.h"

#include <algorithm>

#include "platform/camera/CameraCollider.h"
#include "platform/camera/CameraDollyTrack.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraNoise.h"

namespace platform {

namespace {

std::vector<Handle<VirtualCamera>>& Registry() {
    static std::vector<Handle<VirtualCamera>> cameras;
    return cameras;
}

// Incremented before use, so the first camera enabled gets 1 and 0 means never enabled.
uint64_t nextEnableOrder = 0;

}  // namespace

// Returns the registry itself, not a copy: enabling or disabling a camera while looping over it
// invalidates the loop.
const std::vector<Handle<VirtualCamera>>& VirtualCamera::Enabled() {
    auto& cameras = Registry();
    // A camera torn down with its runtime may not have been disabled first.
    std::erase_if(cameras, [](const Handle<VirtualCamera>& h) { return h.IsNone(); });
    return cameras;
}

void VirtualCamera::OnEnable() {
    enableOrder_ = ++nextEnableOrder;
    auto& cameras = Registry();
    // Removing any earlier entry first prevents duplicates and moves a re-enabled camera to the
    // end.
    std::erase_if(cameras, [this](const Handle<VirtualCamera>& h) { return h.Get() == this; });
    cameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase_if(Registry(),
                  [this](const Handle<VirtualCamera>& h) { return h.Get() == this || h.IsNone(); });
}

CameraPose VirtualCamera::ComputePose(float deltaTime) {
    Transform* self = transform();
    CameraPose pose;
    pose.position = self->position();
    pose.rotation = self->rotation();
    pose.fieldOfView = fieldOfView;

    Transform* target = follow.Get();
    auto* framing = GetComponent<CameraFollow>();
    if (target && framing && framing->enabled()) {
        pose.rotation = target->rotation();
        pose.position = target->position() - target->forward() * framing->cameraDistance;
    }
    // Replaces only the position; a rotation taken from the follow target stays.
    if (auto* dolly = GetComponent<CameraTrackedDolly>(); target && dolly && dolly->enabled())
        if (const CameraDollyTrack* track = dolly->path.Get())
            pose.position = track->NearestPoint(target->position());
    // Aims from the framed or rail position, before collision, so a camera pulled in afterwards
    // keeps this rotation.
    if (Transform* look = lookAt.Get()) {
        const Vector3 toTarget = look->position() - pose.position;
        if (toTarget.SqrMagnitude() > 1e-8f)
            pose.rotation = Quaternion::LookRotation(toTarget, Vector3::Up());
    }
    if (auto* collider = GetComponent<CameraCollider>(); target && collider && collider->enabled())
        pose.position = collider->Resolve(target->position(), pose.position);

    // The virtual camera's own object carries the pose without the shake.
    self->SetPositionAndRotation(pose.position, pose.rotation);

    if (auto* noise = GetComponent<CameraNoise>(); noise && noise->enabled()) noise->Apply(pose, deltaTime);
    return pose;
}

}  // namespace platform
