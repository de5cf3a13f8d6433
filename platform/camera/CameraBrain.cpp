/*
 * Picks the live virtual camera each late frame, mixes its pose with the outgoing one during a
 * blend, and writes the result to the transform and the Camera. The pose shown is kept in output_,
 * and a change of camera must be handled before the new pose overwrites it, because the blend
 * starts from there.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"

namespace platform {

void CameraBrain::Awake() {
    camera_ = GetComponent<Camera>();
}

VirtualCamera* CameraBrain::PickLive() const {
    VirtualCamera* best = nullptr;
    for (const auto& h : VirtualCamera::Enabled()) {
        VirtualCamera* c = h.Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        // The enable order breaks ties, so the result does not depend on the list's order.
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->enableOrder() > best->enableOrder()))
            best = c;
    }
    return best;
}

void CameraBrain::LateUpdate() {
    const float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    VirtualCamera* live = PickLive();
    if (live != live_.Get()) {
        if (hasOutput_ && defaultBlendTime > 0.0f) {
            // Blending from a blend starts from what is on screen; otherwise from the outgoing camera.
            from_ = blending_ ? Handle<VirtualCamera>() : live_;
            // Stays in use when from_ is empty or its camera goes away mid-blend; otherwise it is
            // recomputed each frame below.
            fromPose_ = output_;
            blending_ = true;
            blendElapsed_ = 0.0f;
        } else {
            blending_ = false;
        }
        live_ = live;
    }
    // hasOutput_ stays set, so a camera enabled later is blended to from the last pose shown,
    // unless the blend time is 0.
    if (!live) {
        blending_ = false;
        return;
    }

    CameraPose pose = live->ComputePose(dt);
    if (blending_) {
        blendElapsed_ += dt;
        if (VirtualCamera* outgoing = from_.Get()) fromPose_ = outgoing->ComputePose(dt);
        // With a blend time of 0.5, 0.1 s elapsed gives t = 0.2. From 1 on, the live pose is used
        // unmixed.
        const float t = blendElapsed_ / defaultBlendTime;
        if (t >= 1.0f)
            blending_ = false;
        else
            pose = CameraPose::Lerp(fromPose_, pose, EaseCurve::Evaluate(defaultBlendEase, t));
    }
    output_ = pose;
    hasOutput_ = true;
    transform()->SetPositionAndRotation(pose.position, pose.rotation);
    if (!camera_) camera_ = GetComponent<Camera>();  // the camera may have been added after the brain
    if (Camera* cam = camera_.Get()) cam->fieldOfView = pose.fieldOfView;
}

}  // namespace platform
