#pragma once
// Easing curves (Penner's equations, written out here). Evaluate maps normalised time t in [0, 1] to
// progress; back and elastic curves overshoot outside [0, 1]. `Unset` is what a tween gets when nobody
// chose a curve, and it means out-quad.

namespace platform {

enum class Ease {
    Unset = 0,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

class EaseCurve {
  public:
    static constexpr float kDefaultOvershoot = 1.70158f;
    // t is clamped to [0, 1]; Evaluate(e, 0) == 0 and Evaluate(e, 1) == 1 for every curve.
    // overshoot: the back curves' overshoot (default 1.70158) or the elastic curves' amplitude (>= 1).
    static float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
};

}  // namespace platform
