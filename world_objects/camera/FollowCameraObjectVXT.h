#pragma once
// A billboard that turns with the main camera every frame: only about the vertical axis when onlyY (the
// other two angles kept), else to the camera's whole world rotation.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/ui/Camera.h"

class FollowCameraObjectVXT : public platform::RegisteredComponent<FollowCameraObjectVXT> {
  public:
    bool onlyY = false;
    platform::Handle<platform::Camera> _camera;  // the main camera, taken in the first frame

  protected:
    void Start() override;
    void Update() override;
};
