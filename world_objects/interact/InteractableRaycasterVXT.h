#pragma once
// Picks the interactable under a screen point (a click): the camera's ray, up to rayDistance, on
// selectableLayer. A usable one reacts at once with the gameplay manager's player (its BeInteract only:
// no record, effect, sound or bound calls, as a use through the finder is the object's own reaction).

#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Camera.h"

class InteractableRaycasterVXT : public platform::RegisteredComponent<InteractableRaycasterVXT> {
  public:
    platform::Handle<platform::Camera> _camera;  // none: the main camera
    float rayDistance = 100.0f;
    int selectableLayer = ~0;  // layer mask

    // True when an interactable was hit and used.
    bool Raycast(platform::Vector2 screenPosition);
};
