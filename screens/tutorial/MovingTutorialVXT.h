#pragma once
// A hand that moves along a path on screen, looping, until the player first moves; then it is gone for
// good.

#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector2.h"
#include "platform/tween/TweenHandle.h"

class MovingTutorialVXT : public platform::RegisteredComponent<MovingTutorialVXT> {
  public:
    // A move input larger than this on either axis counts as the player moving.
    static constexpr float kMoveThreshold = 0.01f;

    float time = 1.0f;  // seconds of one pass of the path
    platform::Handle<platform::Transform> hand;
    std::vector<platform::Handle<platform::Transform>> paths;  // the path's points

    // The hand at the first point, then along the points' local positions (anchored positions for screen
    // nodes), linear, one pass per `time` seconds, looping without end.
    void DoAnim();
    void OnChangeMovementInput(platform::Vector2 input);

  protected:
    void Start() override;

  private:
    platform::TweenHandle pathTween;
};
