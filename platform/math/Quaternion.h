#pragma once
// Unit quaternion rotations. Angles are in degrees. Euler angles are applied Z, then X, then Y:
// Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward). Positive angles turn
// clockwise when looking along the axis (left-handed axes): AngleAxis(90, Up) * Forward == Right.

#include "platform/math/Vector3.h"

namespace platform {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    // Default-constructed is the identity (not the zero quaternion, which rotates nothing sensibly).
    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Euler angles that rebuild this rotation, each in [0, 360). x is read in [0, 90] or [270, 360); at
    // x = +-90 (gimbal lock) z is 0 and y carries the whole turn.
    Vector3 EulerAngles() const;
    // Heading around the world Y axis in [0, 360): 0 faces +Z, 90 faces +X. Equal to EulerAngles().y.
    float YawDegrees() const;
    static float Yaw(Quaternion q) { return q.YawDegrees(); }

    // Rotation by angleDeg about axis (any length; a zero axis gives the identity).
    static Quaternion AngleAxis(float angleDeg, Vector3 axis);
    // Angle in degrees [0, 360) and unit axis; the identity gives 0 about Right.
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;
    // Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible. A zero forward
    // gives the identity; an up parallel to forward falls back to the shortest turn from +Z.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Shortest rotation taking the direction of from onto that of to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // a * b applies b first, then a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        // v + 2w(u x v) + 2u x (u x v), with u the vector part.
        Vector3 u{q.x, q.y, q.z};
        Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
    // Same rotation: q and -q compare equal.
    friend bool operator==(Quaternion a, Quaternion b) { return std::fabs(Dot(a, b)) > 1.0f - 1e-6f; }
    friend bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

    static Quaternion Inverse(Quaternion q);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees [0, 180] between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    // Spherical interpolation along the shortest arc; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Normalised linear interpolation along the shortest arc (faster than Slerp, uneven speed); t clamped.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta (a negative value turns away).
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    // Unit length; the identity for a (nearly) zero quaternion.
    Quaternion Normalized() const;
};

}  // namespace platform
