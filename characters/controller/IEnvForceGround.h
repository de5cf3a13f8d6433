#pragma once
// A ground that moves what stands on it (conveyors, slides). Declared here because the controller reads the
// ground under it while the grounds themselves belong to the world objects, a layer above. Implemented by
// the world objects' EnvForceGroundVXT (not built yet).

#include "platform/core/ComponentLists.h"
#include "platform/math/Vector3.h"

namespace SCharacter {

class IEnvForceGround {
  public:
    virtual ~IEnvForceGround() = default;
    // The velocity the ground gives a body standing at position.
    virtual platform::Vector3 Force(const platform::Vector3& position) const = 0;
};

}  // namespace SCharacter

ZOV_KEEP_COMPONENT_LIST(SCharacter::IEnvForceGround);
