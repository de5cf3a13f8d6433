#pragma once
// The homing jump that flies coins and carried items to a collector: a hop up (jumpForce, pulled down by
// gravity) while it closes in on the target at a speed growing from startSpeed by acceleration up to
// maxSpeed, following the target as it moves; within 0.5 of it the flight ends with a sound, an optional
// pooled effect and the caller's finish. Speeds in units per second, forces in units per second (squared
// for gravity and acceleration), all on game time.
//
// The target is held by handle: a target gone ends the flight silently, finish not called. The flight, the
// move and its real-time wait die with the object.

#include <functional>
#include <memory>

#include "characters/items/IHomingJumper.h"
#include "platform/audio/AudioClip.h"
#include "platform/content/Prefab.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"

class JumpObjectVXT : public platform::RegisteredComponent<JumpObjectVXT>, public IHomingJumper {
  public:
    static constexpr float kArriveDistance = 0.5f;

    std::shared_ptr<platform::AudioClip> collectSound;
    float startSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float acceleration = 0.0f;
    float jumpForce = 0.0f;  // the initial upward speed
    float gravity = 0.0f;
    std::shared_ptr<platform::Prefab> recycleEffect;  // optional

    // A straight, linear move of its world position to `point` over `time` seconds of game time, then a
    // wait of `delay` seconds of real time, then finish (may be empty). A newer move replaces it.
    void MoveTo(const platform::Vector3& point, float time, float delay, std::function<void()> finish);
    void BeCollect(platform::Transform* target, std::function<void()> finish) override;
    // Ends a move and a flight without their finish.
    void Stop();

  protected:
    // Its routines end with the object by themselves; the tweens would keep running.
    void OnDisable() override {
        move_.Kill();
        wait_.Kill();
    }

  private:
    platform::Routine IEMove(platform::Handle<platform::Transform> target, std::function<void()> finish);

    platform::TweenHandle move_;
    platform::TweenHandle wait_;
    platform::RoutineHandle flight_;
};
