/*
 * Strikes poses and attacks through animator parameters; the class keeps the parameter ids but no
 * record of the last pose, so Pose may repeat one.
 */
#include "world_objects/ground/TrapCharacterAnimatorVXT.h"

#include "platform/core/Random.h"

ZOV_REGISTER_COMPONENT(TrapCharacterAnimatorVXT, "TrapCharacterAnimatorVXT")
    .Field("totalPoseType", &TrapCharacterAnimatorVXT::totalPoseType)
    .Field("animator", &TrapCharacterAnimatorVXT::animator);

void TrapCharacterAnimatorVXT::Pose() {
    platform::Animator* a = animator.Get();
    if (!a || totalPoseType < 1) return;
    // Set before the trigger, so a transition the trigger starts sees the new number.
    a->SetInteger(poseType_, platform::Random::Range(0, totalPoseType));
    a->SetTrigger(pose_);
}

void TrapCharacterAnimatorVXT::Attack() {
    if (platform::Animator* a = animator.Get()) a->SetTrigger(attack_);
}
