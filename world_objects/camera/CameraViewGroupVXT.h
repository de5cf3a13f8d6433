#pragma once
// A short cut-scene: the view points in order, each to its end (the boss's death view).
//
// The player's part of the cut-scene (taking input away for its length, then ActiveIfAlive to refocus the
// camera and reopen the play screen) belongs to the player, which is not part of the game yet; until
// then a view only moves the camera.

#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "world_objects/camera/CameraViewPointVXT.h"

class CameraViewGroupVXT : public platform::RegisteredComponent<CameraViewGroupVXT> {
  public:
    std::vector<platform::Handle<CameraViewPointVXT>> viewPoints;

    // Starts IEView on this group.
    void View();
    platform::Routine IEView();
    // True while IEView runs.
    bool IsViewing() const { return viewing_; }

  private:
    bool viewing_ = false;
};
