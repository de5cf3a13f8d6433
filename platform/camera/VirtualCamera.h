#pragma once
// A virtual camera: a description of a view that the brain (CameraBrain.h) on the real camera shows while
// it is the live one. Its pose comes from the components beside it, in this order:
//   CameraFollow  stands `cameraDistance` behind the follow target, along the target's forward axis;
//                 without it (or without a target) the virtual camera stays at its own transform;
//   CameraTrackedDolly puts it on its rail (CameraDollyTrack.h), at the point nearest the follow target;
//   look-at       turns the view toward the look-at target (unchanged when the target sits on the camera);
//   CameraCollider pulls the camera in front of solid geometry between the follow target and the camera;
//   CameraNoise   adds a smooth shake in the camera's own axes.
// The computed pose is also written to the virtual camera's own transform, so gizmos and readers of the
// object see where it looks.
//
// "Enabled" is the component's enabled flag on an active object; only enabled virtual cameras can be live.

#include <cstdint>
#include <vector>

#include "platform/camera/CameraPose.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace platform {

class VirtualCamera final : public Component {
  public:
    // The brain shows the enabled virtual camera with the highest priority; among equals the one enabled
    // last.
    int priority = 10;
    float fieldOfView = 60.0f;  // lens, vertical degrees
    Handle<Transform> follow;
    Handle<Transform> lookAt;

    // Where this virtual camera would put the real camera now. deltaTime advances its noise (seconds).
    CameraPose ComputePose(float deltaTime);

    // Enabled virtual cameras on active objects, in the order they were enabled. Valid this frame only.
    static const std::vector<Handle<VirtualCamera>>& Enabled();
    // Increases each time a virtual camera is enabled: orders equal priorities.
    uint64_t enableOrder() const { return enableOrder_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    uint64_t enableOrder_ = 0;
};

}  // namespace platform
