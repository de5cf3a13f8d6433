#pragma once
// A pooled, harmless bullet: it flies in a straight line to its target at `speed` and, timeRecyle seconds
// after it arrives, goes back to its pool. It has no collider and does nothing to what it reaches. The move
// and the wait end with the bullet (destroyed with its world in flight, it leaves nothing running and its
// pool holds nothing of it); a bullet recycled or sent again drops its earlier move.

#include <memory>

#include "framework/pool/RecyclableObject.h"
#include "platform/content/Prefab.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"

class BasicBulletVXT : public platform::RegisteredComponent<BasicBulletVXT, ZOVExtension::RecyclableObject> {
  public:
    float speed = 0.0f;       // units per second of game time; at or below 0 it arrives at once
    float timeRecyle = 0.0f;  // seconds of game time between arrival and recycling

    // Flies to target (world position).
    void Move(const platform::Vector3& target);
    // Between Move and its arrival.
    bool IsFlying() const { return flying_; }

    // A bullet of templ from the pool, parented under parent (when alive), at from, sent to target. None
    // (logged) when the template gives no bullet. Valid this frame.
    static BasicBulletVXT* Fire(const std::shared_ptr<platform::Prefab>& templ,
                                platform::Handle<platform::Transform> parent, const platform::Vector3& from,
                                const platform::Vector3& target);

    void OnRecycled() override;

  private:
    void Arrive();
    platform::Routine IERecycle();

    platform::TweenHandle move_;
    platform::RoutineHandle wait_;
    bool flying_ = false;
};
