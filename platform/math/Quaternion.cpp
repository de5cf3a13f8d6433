#include "platform/math/Quaternion.h"

#include <cmath>

namespace platform {

namespace {
constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Degrees wrapped into [0, 360), where values a rounding step below 360 read as 0.
float WrapDegrees(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0.0) r += 360.0;
    float f = static_cast<float>(r);
    return f >= 360.0f ? 0.0f : f;
}

// Rotation matrix elements (row, column) of a unit quaternion, in double for the Euler read-back.
struct RotationRows {
    double m00, m01, m02, m10, m11, m12, m20, m21, m22;
};

RotationRows ToRows(Quaternion q) {
    double x = q.x, y = q.y, z = q.z, w = q.w;
    double n = x * x + y * y + z * z + w * w;
    double s = n > 0.0 ? 2.0 / n : 0.0;
    return {1.0 - s * (y * y + z * z), s * (x * y - w * z),       s * (x * z + w * y),
            s * (x * y + w * z),       1.0 - s * (x * x + z * z), s * (y * z - w * x),
            s * (x * z - w * y),       s * (y * z + w * x),       1.0 - s * (x * x + y * y)};
}

// Quaternion of an orthonormal basis given as matrix columns (right, up, forward).
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Divide by the largest of the four candidates to stay accurate near 180-degree turns.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}
}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // A turn of zero is the identity, exactly, and so is a product with it: only the turns there are cost
    // their sine and cosine (animated parts turn about one axis or two).
    Quaternion q = Identity();
    bool any = false;
    const auto turn = [&](float deg, Vector3 axis) {
        if (deg == 0.0f) return;
        q = any ? q * AngleAxis(deg, axis) : AngleAxis(deg, axis);
        any = true;
    };
    turn(yDeg, Vector3::Up());
    turn(xDeg, Vector3::Right());
    turn(zDeg, Vector3::Forward());
    return q;
}

Vector3 Quaternion::EulerAngles() const {
    // For R = Ry * Rx * Rz: m12 = -sin x, (m10, m11) = cos x (sin z, cos z), (m02, m22) = cos x (sin y, cos
    // y).
    RotationRows r = ToRows(*this);
    double cosX = std::sqrt(r.m10 * r.m10 + r.m11 * r.m11);
    double ex = std::atan2(-r.m12, cosX);
    double ey, ez;
    // Below this cos x the y and z terms are float noise; fold the whole turn into y (m00 = cos y,
    // -m20 = sin y once z is 0).
    if (cosX < 1e-5) {
        ey = std::atan2(-r.m20, r.m00);
        ez = 0.0;
    } else {
        ey = std::atan2(r.m02, r.m22);
        ez = std::atan2(r.m10, r.m11);
    }
    return {WrapDegrees(ex * kRad2Deg), WrapDegrees(ey * kRad2Deg), WrapDegrees(ez * kRad2Deg)};
}

float Quaternion::YawDegrees() const {
    return EulerAngles().y;
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    double half = angleDeg * kDeg2Rad * 0.5;
    float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = Normalized();
    double w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angleDeg = WrapDegrees(2.0 * std::acos(w) * kRad2Deg);
    double s = std::sqrt(1.0 - w * w);
    if (s < 1e-6) {
        axis = Vector3::Right();
    } else {
        axis = Vector3{static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
    }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 right = Vector3::Cross(up, f);
    if (right.SqrMagnitude() < 1e-10f) return FromToRotation(Vector3::Forward(), f);
    right.Normalize();
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.Normalized();
    Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity();
    float d = Vector3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite: half a turn about any axis perpendicular to from.
        Vector3 axis = Vector3::Cross(Vector3::Right(), a);
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n < 1e-12f) return Identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = Mathf::Min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    if (d > 1.0f - 1e-6f) return 0.0f;
    return static_cast<float>(2.0 * std::acos(d) * kRad2Deg);
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // q and -q are the same rotation; pick the one that makes the arc shortest.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) return LerpUnclamped(a, b, t);
    double theta = std::acos(static_cast<double>(Mathf::Min(d, 1.0f)));
    double sinTheta = std::sin(theta);
    float wa = static_cast<float>(std::sin((1.0 - t) * theta) / sinTheta);
    float wb = static_cast<float>(std::sin(t * theta) / sinTheta);
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Shortest arc: flip b into a's hemisphere.
    float sb = Dot(a, b) < 0.0f ? -t : t;
    float sa = 1.0f - t;
    return Quaternion{a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalized() const {
    float n = std::sqrt(Dot(*this, *this));
    if (n < 1e-6f) return Identity();
    return {x / n, y / n, z / n, w / n};
}

}  // namespace platform
