#include "platform/math/Vector3.h"

namespace platform {

namespace {
// Any unit vector perpendicular to v (v is a unit vector).
Vector3 AnyPerpendicular(Vector3 v) {
    Vector3 axis = Vector3::Cross(v, Vector3::Right());
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(v, Vector3::Up());
    return axis.Normalized();
}

// Rotates the unit vector v by angle radians about the unit axis (Rodrigues).
Vector3 RotateAbout(Vector3 v, Vector3 axis, float angle) {
    float c = std::cos(angle);
    float s = std::sin(angle);
    return v * c + Vector3::Cross(axis, v) * s + axis * (Vector3::Dot(axis, v) * (1.0f - c));
}

// Direction of a turned towards that of b by `turn` radians (unclamped), given unit directions.
Vector3 TurnTowards(Vector3 da, Vector3 db, float turn) {
    Vector3 axis = Vector3::Cross(da, db);
    if (axis.SqrMagnitude() < 1e-12f) {
        // Parallel: nothing to turn. Opposite: any perpendicular axis is a shortest way.
        if (Vector3::Dot(da, db) > 0.0f) return da;
        axis = AnyPerpendicular(da);
    }
    return RotateAbout(da, axis.Normalized(), turn);
}
}  // namespace

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float la = a.Magnitude();
    float lb = b.Magnitude();
    if (la < 1e-5f || lb < 1e-5f) return LerpUnclamped(a, b, t);
    Vector3 da = a / la;
    Vector3 db = b / lb;
    float angle = std::acos(Mathf::Clamp(Dot(da, db), -1.0f, 1.0f));
    return TurnTowards(da, db, angle * t) * Mathf::LerpUnclamped(la, lb, t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    float lc = current.Magnitude();
    float lt = target.Magnitude();
    if (lc < 1e-5f || lt < 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);
    Vector3 dc = current / lc;
    Vector3 dt = target / lt;
    float angle = std::acos(Mathf::Clamp(Dot(dc, dt), -1.0f, 1.0f));
    float turn = Mathf::Min(angle, maxRadiansDelta);
    Vector3 direction = angle > 0.0f ? TurnTowards(dc, dt, turn) : dc;
    return direction * Mathf::MoveTowards(lc, lt, maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // A paused frame would otherwise end in 0 / 0 when the target is reached.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 originalTarget = target;
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never overshoot the target.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = Zero();
    }
    return output;
}

}  // namespace platform
