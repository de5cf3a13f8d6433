// The item templates carry the world's homing jumper (JumpObjectVXT), which lives above the characters. The
// characters' tests load those templates without it, so they register a stand-in of the same name and
// fields here: it lands at once, as an item without a jumper does.

#include <functional>

#include "characters/items/IHomingJumper.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"

namespace {

class HomingJumperStandIn : public platform::RegisteredComponent<HomingJumperStandIn>, public IHomingJumper {
  public:
    float startSpeed = 0.0f, maxSpeed = 0.0f, acceleration = 0.0f, jumpForce = 0.0f, gravity = 0.0f;

    void BeCollect(platform::Transform* /*target*/, std::function<void()> finish) override {
        if (finish) finish();
    }
};

ZOV_REGISTER_COMPONENT(HomingJumperStandIn, "JumpObjectVXT")
    .Field("startSpeed", &HomingJumperStandIn::startSpeed)
    .Field("maxSpeed", &HomingJumperStandIn::maxSpeed)
    .Field("acceleration", &HomingJumperStandIn::acceleration)
    .Field("jumpForce", &HomingJumperStandIn::jumpForce)
    .Field("gravity", &HomingJumperStandIn::gravity);

}  // namespace
