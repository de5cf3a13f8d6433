#pragma once
// Switches the play screen's action buttons between flying and walking, following the player each frame,
// and hides the camera hint once the camera cannot be dragged (a side-view zone, or the virtual-camera
// controller switched off).

#include "platform/content/TypeRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "world_objects/common/EntityActivatorVXT.h"

class ActionGroupUIVXT : public platform::RegisteredComponent<ActionGroupUIVXT> {
  public:
    platform::Handle<platform::GameObject> flyGroup;
    platform::Handle<platform::GameObject> normalGroup;
    platform::Handle<EntityActivatorVXT> cameraTutorial;

    // flyGroup shown exactly when isFly, normalGroup exactly when not.
    void ToggleFly(bool isFly);

  protected:
    void Start() override;
    void Update() override;
};
