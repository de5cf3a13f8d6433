#pragma once
// The animator of a trap character (a figure that strikes poses and attacks): Pose() picks one of
// totalPoseType poses at random and fires "Pose"; Attack() fires "Attack". The game has no caller; clip
// events and scenes call them. Without an animator, or with totalPoseType below 1, nothing happens.

#include "platform/animation/Animator.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"

class TrapCharacterAnimatorVXT : public platform::RegisteredComponent<TrapCharacterAnimatorVXT> {
  public:
    int totalPoseType = 0;
    platform::Handle<platform::Animator> animator;

    void Pose();
    void Attack();

  private:
    // The parameter ids, taken at creation.
    int pose_ = platform::Animator::StringToHash("Pose");
    int poseType_ = platform::Animator::StringToHash("PoseType");
    int attack_ = platform::Animator::StringToHash("Attack");
};
