#pragma once
// Making tweens (engine-style statics). Every factory returns a weak TweenHandle; the manager owns the
// tween. Durations are seconds (or a speed with SetSpeedBased). Defaults: out-quad, one loop, game time.
//
// Targets are held by Handle<>: when a target (or the object given to SetLink) is destroyed, the tween
// ends silently. Tweens keep running while their target is inactive.
//
// Sections: transforms | values through getter and setter | colours and alpha | UI | special (jump,
// shake, path) | delayed calls and sequences | control by id and target.

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Callback.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/TweenHandle.h"

namespace platform {

class Transform;

// How an Euler rotation tween turns.
enum class RotateMode {
    Fast,           // each axis the shortest way to the target angle (never more than 180 degrees)
    FastBeyond360,  // each axis by exactly target - start, so 360 spins a full turn
    LocalAxisAdd,   // adds the given Euler rotation about the object's own axes, from where it stands
    WorldAxisAdd,   // adds it about the world axes
};

template <class T>
concept TweenColorTarget = requires(T t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};
template <class T>
concept TweenAlphaTarget = requires(T t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept TweenPropertyColorTarget = requires(T t, std::string name, Color c) {
    { t.GetColor(name) } -> std::convertible_to<Color>;
    t.SetColor(name, c);
};
template <class T>
concept TweenAnchoredTarget = requires(T t, Vector2 v) {
    { t.anchoredPosition() } -> std::convertible_to<Vector2>;
    t.SetAnchoredPosition(v);
};
template <class T>
concept TweenFillTarget = requires(T t, float f) {
    { t.fillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(f);
};

namespace detail {

TweenHandle Register(std::shared_ptr<TweenState> state);
std::shared_ptr<TweenState> NewState(const Object* target, float duration);

inline float ValueDistance(float a, float b) {
    return b > a ? b - a : a - b;
}
inline float ValueDistance(Vector2 a, Vector2 b) {
    return (b - a).Magnitude();
}
inline float ValueDistance(Vector3 a, Vector3 b) {
    return (b - a).Magnitude();
}
inline float ValueDistance(Color a, Color b) {
    Color d = b - a;
    return Mathf::Sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}

// start + (end - start) * (u + cycle): incremental loops keep adding the change.
template <class V, class Get, class Set>
TweenHandle ValueTween(std::shared_ptr<TweenState> s, Get get, Set set, V end) {
    struct Values {
        V start{};
        V end{};
    };
    auto v = MakePooledShared<Values>();
    v->end = end;
    TweenState* raw = s.get();  // the lambdas live inside the state itself
    s->setup = [v, get, raw] {
        v->start = get();
        if (raw->relative) v->end = v->start + v->end;
    };
    s->distance = [v] { return ValueDistance(v->start, v->end); };
    s->apply = [v, set](float u, int cycle) { set(v->start + (v->end - v->start) * (u + float(cycle))); };
    return Register(std::move(s));
}

}  // namespace detail

class Tween {
  public:
    // --- Transforms -------------------------------------------------------------------------------
    static TweenHandle Move(Transform* t, Vector3 to, float duration);
    static TweenHandle MoveLocal(Transform* t, Vector3 to, float duration);
    // One axis (the others keep whatever they have while the tween runs).
    static TweenHandle MoveX(Transform* t, float to, float duration);
    static TweenHandle MoveY(Transform* t, float to, float duration);
    static TweenHandle MoveZ(Transform* t, float to, float duration);
    static TweenHandle MoveLocalX(Transform* t, float to, float duration);
    static TweenHandle MoveLocalY(Transform* t, float to, float duration);
    static TweenHandle MoveLocalZ(Transform* t, float to, float duration);
    // Euler degrees.
    static TweenHandle Rotate(Transform* t, Vector3 euler, float duration,
                              RotateMode mode = RotateMode::Fast);
    static TweenHandle RotateLocal(Transform* t, Vector3 euler, float duration,
                                   RotateMode mode = RotateMode::Fast);
    // Spherical, along the shortest arc. Speed-based distance is the angle in degrees.
    static TweenHandle RotateQuaternion(Transform* t, Quaternion to, float duration);
    static TweenHandle RotateLocalQuaternion(Transform* t, Quaternion to, float duration);
    static TweenHandle Scale(Transform* t, Vector3 to, float duration);
    static TweenHandle Scale(Transform* t, float to, float duration) {
        return Scale(t, Vector3(to, to, to), duration);
    }

    // --- Values through a getter and a setter (the getter is read once, at start-up) ---------------
    static TweenHandle To(Callback<float()> get, Callback<void(float)> set, float to, float duration,
                          const Object* target = nullptr);
    static TweenHandle To(Callback<Vector2()> get, Callback<void(Vector2)> set, Vector2 to, float duration,
                          const Object* target = nullptr);
    static TweenHandle To(Callback<Vector3()> get, Callback<void(Vector3)> set, Vector3 to, float duration,
                          const Object* target = nullptr);
    static TweenHandle To(Callback<Color()> get, Callback<void(Color)> set, Color to, float duration,
                          const Object* target = nullptr);

    // --- Colours and alpha (images, texts, sprite renderers, canvas groups, materials) --------------
    template <class T>
    requires TweenColorTarget<T>
    static TweenHandle ColorTo(T* target, Color to, float duration) {
        Handle<T> h(target);
        return detail::ValueTween<Color>(
            detail::NewState(target, duration), [h] { return Color(h.Get()->color()); },
            [h](Color c) { h.Get()->SetColor(c); }, to);
    }
    // Alpha of a canvas group (alpha()) or of a coloured thing (color().a).
    template <class T>
    requires TweenAlphaTarget<T> || TweenColorTarget<T>
    static TweenHandle Fade(T* target, float to, float duration) {
        Handle<T> h(target);
        if constexpr (TweenAlphaTarget<T>) {
            return detail::ValueTween<float>(
                detail::NewState(target, duration), [h] { return float(h.Get()->alpha()); },
                [h](float a) { h.Get()->SetAlpha(a); }, to);
        } else {
            return detail::ValueTween<float>(
                detail::NewState(target, duration), [h] { return Color(h.Get()->color()).a; },
                [h](float a) {
                    Color c = h.Get()->color();
                    c.a = a;
                    h.Get()->SetColor(c);
                },
                to);
        }
    }
    // A named colour property of a material.
    template <class T>
    requires TweenPropertyColorTarget<T>
    static TweenHandle ColorTo(T* material, std::string property, Color to, float duration) {
        Handle<T> h(material);
        return detail::ValueTween<Color>(
            detail::NewState(material, duration),
            [h, property] { return Color(h.Get()->GetColor(property)); },
            [h, property](Color c) { h.Get()->SetColor(property, c); }, to);
    }
    template <class T>
    requires TweenPropertyColorTarget<T>
    static TweenHandle Fade(T* material, std::string property, float to, float duration) {
        Handle<T> h(material);
        return detail::ValueTween<float>(
            detail::NewState(material, duration),
            [h, property] { return Color(h.Get()->GetColor(property)).a; },
            [h, property](float a) {
                Color c = h.Get()->GetColor(property);
                c.a = a;
                h.Get()->SetColor(property, c);
            },
            to);
    }

    // --- UI ------------------------------------------------------------------------------------------
    template <class T>
    requires TweenAnchoredTarget<T>
    static TweenHandle AnchorPos(T* rect, Vector2 to, float duration) {
        Handle<T> h(rect);
        return detail::ValueTween<Vector2>(
            detail::NewState(rect, duration), [h] { return Vector2(h.Get()->anchoredPosition()); },
            [h](Vector2 p) { h.Get()->SetAnchoredPosition(p); }, to);
    }
    template <class T>
    requires TweenFillTarget<T>
    static TweenHandle FillAmount(T* image, float to, float duration) {
        Handle<T> h(image);
        return detail::ValueTween<float>(
            detail::NewState(image, duration), [h] { return float(h.Get()->fillAmount()); },
            [h](float f) { h.Get()->SetFillAmount(f); }, to);
    }

    // --- Special moves ---------------------------------------------------------------------------------
    // Arcs of `power` height (world up), `jumps` of them, while moving to `to` with the ease.
    static TweenHandle Jump(Transform* t, Vector3 to, float power, int jumps, float duration);
    static TweenHandle JumpLocal(Transform* t, Vector3 to, float power, int jumps, float duration);
    // Shakes the local position around where it stands at start-up and returns there. vibrato: direction
    // changes per second; randomness: degrees [0, 180] of spread; fadeOut: the strength falls to 0. Uses
    // the global random generator (deterministic under a seed).
    static TweenHandle ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10,
                                     float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
    static TweenHandle ShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                                     float randomness = 90.0f, bool snapping = false, bool fadeOut = true) {
        return ShakePosition(t, duration, Vector3(strength, strength, strength), vibrato, randomness,
                             snapping, fadeOut);
    }
    // Straight segments from where the object stands at start-up through the points (a first point equal
    // to that start is not repeated); closed returns to the start. Constant speed along the whole length;
    // speed-based distance is the path length. Waypoint 0 is the start.
    static TweenHandle Path(Transform* t, std::vector<Vector3> points, float duration, bool closed = false);
    static TweenHandle PathLocal(Transform* t, std::vector<Vector3> points, float duration,
                                 bool closed = false);

    // --- Delayed calls and sequences -------------------------------------------------------------------
    // Calls fn once after `delay` seconds (game time unless realTime); Kill cancels it.
    static TweenHandle DelayedCall(float delay, Callback<void()> fn, bool realTime = false);
    static SequenceHandle Sequence();

    // --- Control by id and target ------------------------------------------------------------------------
    static int Kill(const TweenId& id, bool complete = false);
    static int Kill(const char* id, bool complete = false) {
        return Kill(TweenId(std::string(id)), complete);
    }
    // Tweens whose target is this object (the transform, image, group, ... given to the factory).
    static int KillTarget(const Object* target, bool complete = false);
    static int Complete(const TweenId& id);
    static bool IsTweening(const TweenId& id);
    static int ActiveCount();
};

}  // namespace platform
