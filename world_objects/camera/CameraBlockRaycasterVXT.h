#pragma once
// On the camera: every frame it sweeps a capsule of the player's size from the camera toward the player
// (stopping 1.5 units short of it) on the see-through layers and marks every see-through object it hits,
// which turns transparent for that frame (CameraBlockObjectVXT). The sweep reuses one hit list, so a
// steady frame allocates nothing. Nothing is swept while the player is (nearly) on the camera or the
// player's capsule is too thin to sweep.

#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/RaycastHit.h"

class CameraBlockRaycasterVXT : public platform::RegisteredComponent<CameraBlockRaycasterVXT> {
  public:
    // The player's capsule: its transform, radius and height shape the sweep.
    platform::Handle<platform::CharacterController> controller;
    int layer = 0;  // layer mask of the see-through objects

  protected:
    void Update() override;

  private:
    std::vector<platform::RaycastHit> hits_;
};
