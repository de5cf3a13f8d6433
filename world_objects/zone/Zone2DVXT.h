#pragma once
// A side-view stretch of a world. Its own transform is the plane the player's movement is held to (the
// player moves along the plane's right axis and is pulled back onto it along its forward axis); lookDir
// is the angle the camera pivot locks to, and cameraDistance how far the camera stays while inside.

#include "characters/player/PlayerVXT.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

class Zone2DVXT : public platform::RegisteredComponent<Zone2DVXT> {
  public:
    platform::Handle<platform::Transform> lookDir;
    float cameraDistance = 0.0f;  // world units

    // The player into the side view of this zone, then the camera to the zone's distance.
    void Enter(PlayerVXT* player);
};
