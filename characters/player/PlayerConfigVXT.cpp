/*
 * Ties the player's tuning values to the names under which content supplies them, so they can be
 * adjusted without touching the movement code that reads them.
 */
#include "characters/player/PlayerConfigVXT.h"

#include "platform/content/TypeRegistry.h"

// The strings are the keys and the member pointers say where the values go. Renaming a member in
// code is harmless as long as its string stays, while changing a string cuts the field off from
// content written under the old key. A new field needs its own entry to be filled from content.
ZOV_REGISTER_RECORD(PlayerConfigVXT, "PlayerConfigVXT")
    .Field("HardLandingVelocity", &PlayerConfigVXT::HardLandingVelocity)
    .Field("NormalLandingVelocity", &PlayerConfigVXT::NormalLandingVelocity)
    .Field("JumpForce", &PlayerConfigVXT::JumpForce)
    .Field("HighJumpForce", &PlayerConfigVXT::HighJumpForce)
    .Field("FlyVelocityLerpSpeed", &PlayerConfigVXT::FlyVelocityLerpSpeed)
    .Field("BaseFlyVelocity", &PlayerConfigVXT::BaseFlyVelocity)
    .Field("ClimbLadderSpeed", &PlayerConfigVXT::ClimbLadderSpeed)
    .Field("VehicleBoostSpeed", &PlayerConfigVXT::VehicleBoostSpeed)
    .Field("BaseMoveSpeed", &PlayerConfigVXT::BaseMoveSpeed)
    .Field("ActionMoveSpeed", &PlayerConfigVXT::ActionMoveSpeed)
    .Field("BoostSpeedValue", &PlayerConfigVXT::BoostSpeedValue)
    .Field("CarrySpeedPercent", &PlayerConfigVXT::CarrySpeedPercent)
    .Field("SpeedUpAnimatorSpeed", &PlayerConfigVXT::SpeedUpAnimatorSpeed)
    .Field("CanGlide", &PlayerConfigVXT::CanGlide)
    .Field("GlidingGravity", &PlayerConfigVXT::GlidingGravity)
    .Field("MaxTimeGlide", &PlayerConfigVXT::MaxTimeGlide)
    .Field("TimeWaitDance", &PlayerConfigVXT::TimeWaitDance)
    .Field("AttackRange", &PlayerConfigVXT::AttackRange)
    .Field("AttackLayer", &PlayerConfigVXT::AttackLayer)
    .Field("KnockBackForce", &PlayerConfigVXT::KnockBackForce);
