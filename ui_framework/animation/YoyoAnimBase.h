#pragma once
// Shared part of the back-and-forth moves (ComplexYoyoAnimation, YoYoAnimation): the fields, the path
// from a base position, and the routine that walks it. Moves are local position tweens; times are
// seconds of real time with `alwayUpdate`, else of game time.

#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "ui_framework/animation/AnimAxis.h"
#include "ui_framework/animation/LoopingAnim.h"

namespace ZOVExtension::Animation {

class YoyoAnimBase : public LoopingAnim {
  public:
    bool reverse = false;  // swap the path's start and end
    float distance = 0.1f;
    float timeDo1 = 1.0f;
    float timeDo2 = 1.0f;
    float timeDelay = 0.0f;  // before the first leg
    bool useStay = false;
    float timeStay1 = 0.0f;
    float timeStay2 = 0.0f;
    platform::Ease ease = platform::Ease::InOutSine;
    AnimAxis axis = AnimAxis::Y;
    AnimPivot pivot = AnimPivot::Positive;
    bool alwayUpdate = true;

    struct Path {
        platform::Vector3 start;
        platform::Vector3 end;
    };
    // The path through the base position along `axis`, placed by `pivot`, swapped with `reverse`.
    Path PathFrom(platform::Vector3 base) const;

  protected:
    struct Legs {
        float forwardTime, forwardStay, backwardTime, backwardStay;
    };
    // Puts the object at the path's start, waits `timeDelay`, then forward and backward legs for ever.
    // With restart there is no backward leg: the object jumps to the start before each forward leg.
    platform::Routine IEYoyo(Path path, Legs legs, bool restart);
    platform::detail::WaitAwaiter Wait(float seconds) const;
    void KillMove() { move.Kill(); }

    platform::TweenHandle move;  // the running leg
    platform::RoutineHandle routine;
};

}  // namespace ZOVExtension::Animation
