#pragma once
// The small tween driver of an item: the pop-in, the "impress" scale pulse, straight moves, rotations and
// jumps. It keeps one running tween of each kind (move, scale, rotate); starting one kills the running
// tween of its kind. All run on game time.

#include <functional>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"

class MovingCTransformVXT : public platform::RegisteredComponent<MovingCTransformVXT> {
  public:
    platform::Handle<platform::Transform> graphic;  // the part that scales; the own transform when unset
    float timeScaleUp = 0.0f;                       // not read

    platform::Transform* Graphic() const;

    // To 1.2 in 0.1 s, then back to 1 in 0.2 s (in-out sine), from whatever scale it has now.
    void ImpressScale();
    // From 0 to 1 in 0.5 s.
    void ScaleUp();
    void Scale(float s, float time, std::function<void()> finish = {});
    void ResetGraphicScale();
    // Linear moves of the own transform; on completion finish, then an impress pulse.
    void WorldMove(const platform::Vector3& target, float time, std::function<void()> finish = {});
    void LocalMove(const platform::Vector3& target, float time, std::function<void()> finish = {});
    void SetPosition(const platform::Vector3& p);
    void SetLocalPosition(const platform::Vector3& p);
    void WorldRotate(const platform::Vector3& angles, float time);
    void LocalRotate(const platform::Vector3& angles, float time);
    // One local arc of height force; on completion finish, then an impress pulse.
    void LocalJump(const platform::Vector3& target, float time, float force,
                   std::function<void()> finish = {});
    // One world arc while the graphic swells to 1.2 and back; on completion finish (no pulse).
    void Jump(const platform::Vector3& target, float time, float force, std::function<void()> finish = {});

    const platform::TweenHandle& MovingTween() const { return movingTween; }
    const platform::TweenHandle& ScaleTween() const { return scaleTween; }
    const platform::TweenHandle& RotateTween() const { return rotateTween; }

  protected:
    void OnDestroy() override;

  private:
    // The move's end step: finish, then (when pulse) the impress pulse.
    std::function<void()> EndMove(std::function<void()> finish, bool pulse);

    platform::TweenHandle movingTween;
    platform::TweenHandle scaleTween;
    platform::TweenHandle rotateTween;
};
