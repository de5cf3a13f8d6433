#pragma once
// Stand-in for the player's step in the first scene until the player character arrives: turns the camera
// rotator every frame and feeds it the touch panel's drags, so the view can be orbited with the mouse.

#include "characters/camera/RotatorVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"

namespace game {

class BootPlayerStandIn : public platform::RegisteredComponent<BootPlayerStandIn> {
  public:
    platform::Handle<RotatorVXT> rotator;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
