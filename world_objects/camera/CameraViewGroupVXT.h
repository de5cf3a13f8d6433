#pragma once
// A short cut-scene: the view points in order, each to its end (the boss's death view). The player takes no
// input and does not move for its length; at its end the player is activated again and, when alive, the
// camera comes back to it and the play screen reopens (ActiveIfAlive).
//
// A cut-scene cut short (the group hidden or destroyed) still gives the player back; when it is cut short
// by leaving its world, the world loader does (it parks the player and brings it back at the end of the
// load).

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

  protected:
    void OnDisable() override;

  private:
    // The player's part of the end of a view; `cutShort` when the routine did not reach its end.
    void GiveThePlayerBack(bool cutShort);

    bool viewing_ = false;
};
