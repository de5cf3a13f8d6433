/*
 * Maps normalised time to progress with one switch over the curve, using helpers for the bounce
 * and elastic families. The end points are returned before the switch, so the formulas serve only
 * the open interval between 0 and 1. Apart from InOutSine, the in-out curves are two halves split
 * at t = 0.5 that meet at 0.5. The functions keep no state, so a result depends on the arguments
 * alone.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979323846f;

// Four parabolas of the same steepness, each shifted to its own lowest point. Since n is d
// squared, neighbours meet at 1: at t = 1/d the first gives 1, and the second, now at -0.5/d,
// gives 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Elastic(float t, float amplitude, bool out) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float period = 0.3f;
    // asin accepts at most 1, so amplitudes below 1 are raised to 1.
    float a = amplitude < 1.0f ? 1.0f : amplitude;
    // The phase shift makes the out curve start at 0: there a * sin(-s * 2pi / period) is -1, and
    // the added 1 cancels it. With a = 1, s is 0.075, a quarter period.
    const float s = period / (2.0f * kPi) * std::asin(1.0f / a);
    if (out) return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period) + 1.0f;
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period));
}

}  // namespace

float EaseCurve::Evaluate(Ease ease, float t, float overshoot) {
    // The end points are fixed here because some formulas miss them: InExpo at 0 would give 2^-10,
    // about 0.001.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float s = overshoot;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::Unset:
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f + 4.0f * (t - 1.0f) * (t - 1.0f) * (t - 1.0f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            return 1.0f - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            const float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            const float u = t - 1.0f;
            return 1.0f + 16.0f * u * u * u * u * u;
        }
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                            : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        // The default overshoot means that no amplitude was chosen, so it is swapped for 1 instead
        // of being used as an amplitude of 1.70158.
        case Ease::InElastic:
            return Elastic(t, s == kDefaultOvershoot ? 1.0f : s, false);
        case Ease::OutElastic:
            return Elastic(t, s == kDefaultOvershoot ? 1.0f : s, true);
        case Ease::InOutElastic: {
            const float a = s == kDefaultOvershoot ? 1.0f : s;
            return t < 0.5f ? 0.5f * Elastic(2.0f * t, a, false)
                            : 0.5f + 0.5f * Elastic(2.0f * t - 1.0f, a, true);
        }
        case Ease::InBack:
            return t * t * ((s + 1.0f) * t - s);
        case Ease::OutBack: {
            // With the default s the curve peaks about 10% above the goal near t = 0.58 and then
            // settles back.
            const float u = t - 1.0f;
            return u * u * ((s + 1.0f) * u + s) + 1.0f;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, which would shrink the overshoot; the larger s2,
            // about 2.595 for the default, keeps it near 10%.
            const float s2 = s * 1.525f;
            if (t < 0.5f) {
                const float u = 2.0f * t;
                return 0.5f * (u * u * ((s2 + 1.0f) * u - s2));
            }
            const float u = 2.0f * t - 2.0f;
            return 0.5f * (u * u * ((s2 + 1.0f) * u + s2) + 2.0f);
        }
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                            : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only with a value outside the enum, which then plays as linear.
    return t;
}

}  // namespace platform
