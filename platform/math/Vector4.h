/*
 * Plain four-float value type whose arithmetic, dot product and comparison treat w just like the
 * other components. Nothing here divides by w or gives it a special role; callers choose it when
 * they build the vector and drop it with XYZ.
 */
#pragma once
// 4-component vector: matrix columns, homogeneous points, shader parameters.

#include <cassert>

#include "platform/math/Vector3.h"

namespace platform {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // In homogeneous use, w = 1 makes v a point that a matrix translation moves, and w = 0 a
    // direction that it does not.
    constexpr Vector4(Vector3 v, float w) : x(v.x), y(v.y), z(v.z), w(w) {}
    // Drops w.
    constexpr Vector3 XYZ() const { return {x, y, z}; }

    float& operator[](int i) {
        assert(i >= 0 && i < 4 && "Vector4 index out of range");
        // With asserts compiled out, any index other than 0, 1 or 2 falls through to w.
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    float operator[](int i) const {
        assert(i >= 0 && i < 4 && "Vector4 index out of range");
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }

    constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend constexpr Vector4 operator*(float s, Vector4 a) { return a * s; }
    friend constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Approximate: equal when the difference is shorter than 1e-5.
    friend constexpr bool operator==(Vector4 a, Vector4 b) { return Dot(a - b, a - b) < 1e-5f * 1e-5f; }
    // The tolerance covers w as well, so a point and a direction with the same x, y, z compare
    // unequal.
    friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }
};

}  // namespace platform
