#pragma once
// World positions of widgets. A UI node is placed by its rectangle (its pivot), not by its Transform; under
// a screen-space canvas its "world" position is in screen pixels (y up). Objects without a rectangle use
// their Transform.

#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"

namespace ZOVExtension::UI {

class UIPosition {
  public:
    static platform::Vector3 Get(const platform::Transform* t);
    static void Set(platform::Transform* t, const platform::Vector3& world);
    // Tweens of that position (linked to the object; default options otherwise, like Tween::Move/Jump).
    static platform::TweenHandle Move(platform::Transform* t, platform::Vector3 to, float duration);
    // One arc of `power` (world up) on the way to `to`.
    static platform::TweenHandle Jump(platform::Transform* t, platform::Vector3 to, float power,
                                      float duration);
};

}  // namespace ZOVExtension::UI
