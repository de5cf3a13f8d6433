#pragma once
// The character controller's tuning: a data record whose every value comes from content (no code
// defaults), with the ledge-climb record inside it.

#include "framework/extensions/CastExtension.h"
#include "platform/content/ScriptableObject.h"
#include "platform/math/Vector3.h"

namespace SCharacter {

struct ClimbConfig {
    int Layer = 0;  // layers of climbable ledges and of the head-room test
    float RaycastHeight = 2.0f;
    float RaycastZ = 0.3f;
    float RaycastDistance = 0.0f;
    float RaycastRadius = 0.0f;
    float HandDistance = 0.0f;
    // y: how far below the ledge the climb starts; z: horizontal distance from the ledge point.
    platform::Vector3 BeginOffset;
    float TargetOffset = 0.0f;
    float TimeDo = 0.0f;
    float AngleThreshold = 40.0f;
};

class SCharacterControllerConfigVXT : public platform::ScriptableObject {
  public:
    bool CanClimb{};  // not read: ledge climbing is gated by the controller's own CanClimb
    bool OnlyClimbWhileFalling{};
    bool CanClimbLadder{};
    float Gravity{};
    float MinFallVelocity{};  // a negative floor of the vertical velocity
    float EdgeFallFactor{};
    float NoSlipDistance{};
    float EnvReduceSpeed{};
    float ClimbLadderUpSpeed{};
    SCharacter::ClimbConfig ClimbConfig;
    CastConfig LadderCast;
    CastConfig GroundCast;
};

}  // namespace SCharacter
