#pragma once
// A stretch seen from a rail: while the player is inside any area of the group, the camera controller's
// camera is off and `_camera` (a virtual camera of this world, normally disabled, usually on a dolly rail)
// follows and looks at the player; the brain blends between them. Leaving the group gives the view back,
// the player's camera pivot taking the angle the rail camera showed. The group is followed from this
// component's first frame.

#include "platform/camera/VirtualCamera.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "world_objects/trigger/GroupPlayerTriggerAreaVXT.h"

class EnableDollyTriggerVXT : public platform::RegisteredComponent<EnableDollyTriggerVXT> {
  public:
    platform::Handle<platform::VirtualCamera> _camera;
    platform::Handle<GroupPlayerTriggerAreaVXT> area;

  protected:
    void Start() override;

  private:
    void OnEnterGroup(PlayerVXT* player);
    void OnExitGroup(PlayerVXT* player);
};
