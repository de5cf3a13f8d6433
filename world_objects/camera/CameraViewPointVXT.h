#pragma once
// One shot of a short cut-scene: the camera goes to this point at `viewDistance` (blending when `smooth`),
// `OnView` runs once the camera is there, and the shot holds for `viewTime` seconds of game time.

#include "platform/content/TypeRegistry.h"
#include "platform/core/Routine.h"
#include "platform/ui/UIEvent.h"

class CameraViewPointVXT : public platform::RegisteredComponent<CameraViewPointVXT> {
  public:
    float viewTime = 0.0f;  // seconds of game time
    float viewDistance = 0.0f;
    bool smooth = false;
    platform::UIEvent<> OnView;

    // Points the camera controller at this point (nothing without a controller).
    void View();
    // View(); when smooth, wait the brain's default blend; raise OnView; hold viewTime. Game time.
    platform::Routine IEView();
};
