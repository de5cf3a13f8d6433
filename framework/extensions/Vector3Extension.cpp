/*
 * Computes ranges, random points, projections, cone directions and polyline resampling on plain
 * vectors, without any transform. Functions with several overloads funnel into one that does the
 * work: the uniform random range into the per-axis one, the nine-float segment query into the
 * vector one, and Split by distance into Split by count. Nothing is stored here between calls, but
 * the random functions advance the platform's shared generator.
 */
#include "framework/extensions/Vector3Extension.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "platform/core/Random.h"
#include "platform/math/Quaternion.h"

namespace ZOVExtension {

using platform::Quaternion;
using platform::Vector3;

bool Vector3Extension::IsInRange(const Vector3& position, const Vector3& target, float range) {
    return (position - target).SqrMagnitude() <= range * range;
}

// The draw order matters: swapping these lines would give different points for the same generator
// state.
Vector3 Vector3Extension::GetRandomInRange(const Vector3& pos, float rangeX, float rangeY, float rangeZ) {
    const float x = platform::Random::Range(pos.x - rangeX, pos.x + rangeX);
    const float y = platform::Random::Range(pos.y - rangeY, pos.y + rangeY);
    const float z = platform::Random::Range(pos.z - rangeZ, pos.z + rangeZ);
    return {x, y, z};
}

Vector3 Vector3Extension::GetRandomInRange(const Vector3& pos, float range) {
    return GetRandomInRange(pos, range, range, range);
}

Vector3 Vector3Extension::GetMiddlePoint(const Vector3& a, const Vector3& b) {
    return (a + b) * 0.5f;
}

Vector3 Vector3Extension::Round(const Vector3& v, int decimalPlaces) {
    if (decimalPlaces < 0 || decimalPlaces > 15) throw std::out_of_range("decimalPlaces must be 0 to 15");
    const double scale = std::pow(10.0, decimalPlaces);
    // Scales up, rounds to a whole number and scales back. At two places 0.125 becomes 12.5, then
    // 12 by ties to even, then 0.12. NaN and infinity come back unchanged.
    auto r = [scale](float c) {
        const double d = static_cast<double>(c);
        const double s = d * scale;
        // Past 2^52 a double has no fraction left to round.
        if (!std::isfinite(s) || std::fabs(s) >= 4503599627370496.0) return c;
        return static_cast<float>(std::nearbyint(s) / scale);
    };
    return {r(v.x), r(v.y), r(v.z)};
}

// t counts in lengths of lineVect, which need not be normalised, and is not clamped. For the line
// (2, 0, 0) through the origin and the point (3, 4, 0), t is 6 / 4 = 1.5 and the foot is (3, 0,
// 0), beyond the vector's tip.
Vector3 Vector3Extension::GetProjectionPoint(const Vector3& point, const Vector3& lineVect,
                                             const Vector3& linePoint) {
    const float s = lineVect.SqrMagnitude();
    const float t = s > 0.0001f ? Vector3::Dot(lineVect, point - linePoint) / s : 0.0f;
    return linePoint + lineVect * t;
}

Vector3 Vector3Extension::ClosestPointOnLineSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
    const Vector3 d = b - a;
    // Only a squared length of zero is below this limit. Returning a here keeps the division by
    // len from producing NaN.
    if (d.SqrMagnitude() < FLT_TRUE_MIN) return a;
    const float len = d.Magnitude();
    const Vector3 u = d / len;
    // With u of unit length, t is the distance along the segment from a, so it can be compared
    // directly with 0 and len to clamp to an end.
    const float t = Vector3::Dot(p - a, u);
    if (t < 0.0f) return a;
    if (t > len) return b;
    return a + u * t;
}

Vector3 Vector3Extension::ClosestPointOnLineSegment(float px, float py, float pz, float ax, float ay,
                                                    float az, float bx, float by, float bz) {
    return ClosestPointOnLineSegment({px, py, pz}, {ax, ay, az}, {bx, by, bz});
}

std::vector<Vector3> Vector3Extension::GetConeDirections(const Vector3& direction, float angle,
                                                         int numOfRay) {
    auto turn = [&](float a) { return Quaternion::AngleAxis(a, Vector3::Up()) * direction; };
    std::vector<Vector3> out{turn(-angle), turn(angle)};
    // Each angle is measured up from -angle: for angle 30 and three rays the spacing is 20 and the
    // first two rays lie at -10 and 10. A count of 0 skips the loop, so the division is never
    // reached.
    for (int i = 1; i <= numOfRay; ++i) out.push_back(turn((2.0f * angle / numOfRay) * i - angle));
    return out;
}

float Vector3Extension::TotalDistance(const std::vector<Vector3>& points) {
    float total = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) total += Vector3::Distance(points[i - 1], points[i]);
    return total;
}

std::vector<Vector3> Vector3Extension::Split(const std::vector<Vector3>& list, int pointCount) {
    // A single point has no length to walk (and would divide by zero below).
    if (list.size() < 2) return list;
    const float total = TotalDistance(list);
    // Never asks for fewer points than the input has, which also keeps n - 1 at 1 or more for the
    // division.
    const int n = std::max(pointCount, static_cast<int>(list.size()));
    const float step = total / static_cast<float>(n - 1);
    // Written as a negated comparison so that a NaN step, from a NaN coordinate, also returns the
    // input.
    if (!(step >= 0.01f)) return list;
    std::vector<Vector3> result{list.front()};
    float carry = 0.0f;
    for (size_t i = 0; i + 1 < list.size(); ++i) {
        const Vector3 end = list[i + 1];
        Vector3 cur = list[i];
        // Distance left over from the previous segment counts toward the next step. With step 3
        // and a segment of length 4, a point falls at 3 and 1 is carried, so the next point lies 2
        // into the following segment.
        float a = carry;
        for (;;) {
            const float move = step - a;
            const Vector3 to = end - cur;
            const float d = to.Magnitude();
            const Vector3 p = (cur == end || d <= move) ? end : cur + to / d * move;
            result.push_back(p);
            const float e = Vector3::Distance(p, end);
            a = 0.0f;
            cur = p;
            if (e >= step) continue;
            carry = e;
            break;
        }
    }
    result.push_back(list.back());
    return result;
}

// The floor on distance prevents division by zero or by a negative value.
std::vector<Vector3> Vector3Extension::Split(const std::vector<Vector3>& list, float distance) {
    const float count = TotalDistance(list) / std::max(distance, 0.015f);
    return Split(list, static_cast<int>(std::nearbyint(static_cast<double>(count))));
}

// The angle in degrees from the +x axis in the xy plane, from -180 to 180; z is ignored. (0, 1, 0)
// gives 90.
float Vector3Extension::GetRightZAngle(const Vector3& direction) {
    return std::atan2(direction.y, direction.x) * 57.29578f;
}

float Vector3Extension::GetRightZAngle(const Vector2& direction) {
    return std::atan2(direction.y, direction.x) * 57.29578f;
}

// The comparisons are strict, so a size of 0 on one axis rejects every point.
bool Vector3Extension::IsInRect(const Vector3& point, const Vector3& rectPosition, const Vector3& rectSize) {
    return std::fabs(point.x - rectPosition.x) < rectSize.x &&
           std::fabs(point.y - rectPosition.y) < rectSize.y &&
           std::fabs(point.z - rectPosition.z) < rectSize.z;
}

// Lifts 2D points into the z = 0 plane, keeping order and count.
std::vector<Vector3> Vector2Extension::IEnumerableVector3(const std::vector<platform::Vector2>& points) {
    std::vector<Vector3> out;
    out.reserve(points.size());
    for (const auto& p : points) out.push_back({p.x, p.y, 0.0f});
    return out;
}

}  // namespace ZOVExtension
