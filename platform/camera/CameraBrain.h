#pragma once
// The brain of the virtual-camera rig, on the object of the real Camera (normally the main camera, which
// the window draws from). Each late frame it picks the live virtual camera (VirtualCamera.h: the enabled
// one with the highest priority, among equals the one enabled last) and writes its pose to the camera's
// transform and field of view. When the live camera changes it blends from what was shown to the new
// camera over `defaultBlendTime` with `defaultBlendEase`; the outgoing camera keeps moving during the
// blend while it exists, and a blend interrupted by another change starts from the mixed pose. The very
// first live camera is cut to. With no enabled virtual camera the camera stays where it is.
//
// Headless runs do the same work, so tests read the pose from the camera's transform.

#include "platform/camera/CameraPose.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/tween/Ease.h"

namespace platform {

class Camera;

class CameraBrain final : public Component {
  public:
    float defaultBlendTime = 0.5f;  // seconds; 0 cuts
    Ease defaultBlendEase = Ease::InOutSine;
    bool ignoreTimeScale = false;  // true: blends and noise run on real time

    // The live virtual camera (the one blended to), or null.
    VirtualCamera* ActiveVirtualCamera() const { return live_.Get(); }
    bool IsBlending() const { return blending_; }
    // What the camera shows after the last late frame.
    const CameraPose& CurrentPose() const { return output_; }

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    VirtualCamera* PickLive() const;

    Handle<Camera> camera_;
    Handle<VirtualCamera> live_;
    Handle<VirtualCamera> from_;  // the outgoing camera while it exists
    CameraPose fromPose_;         // its last pose, or the mixed pose an interrupted blend started from
    CameraPose output_;
    bool hasOutput_ = false;
    bool blending_ = false;
    float blendElapsed_ = 0.0f;
};

}  // namespace platform
