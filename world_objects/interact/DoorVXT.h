#pragma once
// A door that swings open away from or toward the player (by the side the player stands on along `axis` of
// the door's own frame), or rattles when locked. A door whose use is remembered (its record) opens at load
// and stays open across a replay; one without closes again on every replay.
//
// Lifecycle: from its first frame it listens to the gameplay manager's replay; the swing and the rattle are
// tweens on game time, linked to the door, killed by SetState.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "ui_framework/animation/AnimAxis.h"
#include "world_objects/interact/InteractableObjectVXT.h"

class DoorVXT : public platform::RegisteredComponent<DoorVXT, InteractableObjectVXT> {
  public:
    float openTime = 0.5f;  // seconds of game time
    bool reverseAngle = false;
    float angle = 90.0f;  // degrees
    bool isOpenReplay = false;
    ZOVExtension::Animation::AnimAxis axis = ZOVExtension::Animation::AnimAxis::X;
    bool isLocked = false;
    std::shared_ptr<platform::AudioClip> lockSound;
    std::shared_ptr<platform::AudioClip> openSound;
    bool isDoingLock = false;

    void Init(bool startState) override;
    void BeInteract(PlayerVXT* player) override;

    // 1 when the target stands on the positive side of `axis` in the door's frame, else -1 (also for a
    // missing target and an unknown axis).
    int GetSideValue(const platform::Transform* target) const;
    float GetYAngle(const platform::Transform* target, float degrees) const;
    platform::Vector3 GetOpenAngle(const platform::Transform* agent) const;
    int GetReverseValue() const { return reverseAngle ? 1 : -1; }
    // Open (swung away, for the gameplay manager's player) or closed, at once; a running swing is killed.
    void SetState(bool isOpen);
    void Open(const platform::Transform* agent);
    // A short rattle; ignored while one runs.
    void DoLock(const platform::Transform* target);
    void OnReplay();

  protected:
    void OnDestroy() override;

  private:
    const platform::Transform* PlayerTransform() const;
    void KillSwing();

    platform::TweenHandle swing_;
    platform::EventToken replay_;
};
