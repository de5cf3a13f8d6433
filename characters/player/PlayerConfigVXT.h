#pragma once
// The player's tuning record. Values with a code default keep it when content leaves them out; the others
// come from content (zero until then).

#include "platform/content/ScriptableObject.h"

class PlayerConfigVXT : public platform::ScriptableObject {
  public:
    // Landing velocities are negative (downward): at or below HardLandingVelocity a landing is hard, at
    // or below NormalLandingVelocity a soft landing plays its animation, above both only its sound.
    float HardLandingVelocity{};
    float NormalLandingVelocity{};
    float JumpForce{};             // upward speed a jump adds, units/s
    float HighJumpForce{};         // not read
    float FlyVelocityLerpSpeed{};  // how fast the vertical flight speed follows its target, per second
    float BaseFlyVelocity{};       // vertical flight speed while "Up" or "Down" is held
    float ClimbLadderSpeed = 5.0f;
    float VehicleBoostSpeed = 5.0f;  // added while a vehicle is equipped
    float BaseMoveSpeed = 5.0f;      // units/s
    float ActionMoveSpeed = 5.0f;    // not read
    float BoostSpeedValue = 10.0f;   // added while speed-up is on
    float CarrySpeedPercent{};       // speed factor while a stolen worker is carried
    float SpeedUpAnimatorSpeed{};    // animator speed while speed-up is on
    bool CanGlide{};                 // not read
    float GlidingGravity = 10.0f;    // not read
    float MaxTimeGlide = 10.0f;
    float TimeWaitDance{};   // not read
    float AttackRange{};     // spin-attack radius
    int AttackLayer{};       // spin-attack layer mask
    float KnockBackForce{};  // not read
};
