/*
 * Two-component float vector whose operators and helpers work by value; only Normalize, the
 * compound assignments and the mutable index change the object. Lengths come from SqrMagnitude,
 * with the square root taken only where a true length is needed. Methods that divide by a length
 * first handle a zero or tiny one, so Normalized, Angle and MoveTowards give a defined result for
 * a zero vector.
 */
#pragma once
// 2D vector (screen and UI positions, input sticks). Conversions to and from Vector3 live in Vector3.h.

#include <cassert>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // Index 0 is x and 1 is y. The range is checked only by the assert, so with NDEBUG defined any
    // index other than 0 reaches y.
    float& operator[](int i) {
        assert(i >= 0 && i < 2 && "Vector2 index out of range");
        return i == 0 ? x : y;
    }
    float operator[](int i) const {
        assert(i >= 0 && i < 2 && "Vector2 index out of range");
        return i == 0 ? x : y;
    }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector; zero when the magnitude is below 1e-5.
    Vector2 Normalized() const {
        // The comparison is false for a NaN magnitude too, so such a vector also becomes zero.
        float m = Magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : Zero();
    }
    void Normalize() { *this = Normalized(); }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2& operator+=(Vector2 o) { return x += o.x, y += o.y, *this; }
    constexpr Vector2& operator-=(Vector2 o) { return x -= o.x, y -= o.y, *this; }
    constexpr Vector2& operator*=(float s) { return x *= s, y *= s, *this; }
    constexpr Vector2& operator/=(float s) { return x /= s, y /= s, *this; }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    // Approximate: equal when the difference is shorter than 1e-5.
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-5f * 1e-5f; }
    // Because equality has a tolerance it is not transitive: x values 0, 0.8e-5 and 1.6e-5 match
    // as neighbours, but the first and last differ. Don't use it for hashing or strict ordering.
    friend bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // t clamped to [0, 1].
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // A t outside [0, 1] extrapolates: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sqr = v.SqrMagnitude();
        // A zero vector leaves here, so the division below never sees a zero length. For (3, 4)
        // and maxLength 2, 25 > 4 and the scale is 2 / 5, giving (1.2, 1.6).
        if (sqr <= maxLength * maxLength) return v;
        return v * (maxLength / std::sqrt(sqr));
    }
    // Unsigned angle between the directions, in degrees [0, 180]; 0 when either is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to) {
        float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the cosine of parallel vectors slightly past 1, where acos would
        // return NaN; the clamp prevents that.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Angle in degrees, positive when turning from `from` to `to` goes from +X towards +Y.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The 2D cross product supplies the sign: Right to Up gives 1 * 1 - 0 * 0 = 1, so +90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 delta = target - current;
        float sqr = delta.SqrMagnitude();
        // Squaring loses the sign, hence the separate test for a negative delta, which moves away
        // from the target: from (0, 0) towards (10, 0) by -2 gives (-2, 0). The zero test avoids 0
        // / 0.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + delta * (maxDistanceDelta / std::sqrt(sqr));
    }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Rotated 90 degrees counter-clockwise (+X becomes +Y).
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Mirrors direction about the plane whose (unit) normal is given.
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        // Direction (1, -1) with normal (0, 1) has dot -1, so the result is (1, 1).
        return direction - 2.0f * Dot(normal, direction) * normal;
    }
};

}  // namespace platform
