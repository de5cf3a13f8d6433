#pragma once
// The homing jump that flies a collected item into the backpack. The jumper is a world object, above the
// characters, so items know it only through this. Implemented by the world objects' JumpObjectVXT (not
// built yet).

#include <functional>

namespace platform {
class Transform;
}

class IHomingJumper {
  public:
    virtual ~IHomingJumper() = default;
    // Flies the object toward target, following it as it moves; finish (may be empty) runs once there.
    virtual void BeCollect(platform::Transform* target, std::function<void()> finish) = 0;
};
