#pragma once
// The framing of a virtual camera (VirtualCamera.h): it stands `cameraDistance` behind the follow target,
// along the target's forward axis, and looks the way the target looks. An orbit pivot that turns therefore
// swings the camera around the point it sits on.

#include "platform/core/Component.h"

namespace platform {

class CameraFollow final : public Component {
  public:
    float cameraDistance = 5.0f;  // world units behind the target
};

}  // namespace platform

ZOV_KEEP_COMPONENT_LIST(platform::CameraFollow);
