#pragma once
// Scales the camera on its own object to the screen once, at creation: orthographic size and field of
// view as authored, times the screen's ratio over the reference screen's (see CameraExtension). Later
// screen size changes are not followed.

#include "framework/extensions/CameraExtension.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Camera.h"

namespace ZOVExtension {

class AutoSizeCamera : public platform::Component {
  public:
    platform::Handle<platform::Camera> mainCamera;      // set at creation
    platform::Vector2 defaultScreen{1920.0f, 1080.0f};  // reference size, pixels
    AutoSizeMatchType matchType = AutoSizeMatchType::Width;
    float defaultOrthoSize = 0.0f;    // set at creation
    float defaultFieldOfView = 0.0f;  // set at creation, degrees

    void UpdateSize();

  protected:
    void Awake() override;
};

}  // namespace ZOVExtension
