/*
 * Passes each requested shape straight to the registered listeners, and turns shapes into line
 * segments for listeners that draw lines. Line, Sphere and Capsule pack their arguments into a
 * Shape for Send, which calls the listeners before it returns, so no shape is kept here. Outline
 * stands apart from that path and reads only its arguments. The listener list is shared without a
 * lock, so calls belong on one thread.
 */
#include "platform/render/DebugDraw.h"

#include <cmath>
#include <utility>

#include "platform/math/Mathf.h"

namespace platform {

namespace {

struct Entry {
    uint32_t id;
    DebugDraw::Listener listener;
};

// Function-local, so the list is built on first use, even when that happens during static
// initialisation elsewhere.
std::vector<Entry>& Listeners() {
    static std::vector<Entry> listeners;
    return listeners;
}

// Two unit vectors perpendicular to `axis` and to each other.
void Basis(Vector3 axis, Vector3& u, Vector3& v) {
    // An axis close to the helper would give a cross product near zero, so a steep axis (|y| of
    // 0.9 or more) is crossed with Right instead.
    const Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::Up() : Vector3::Right();
    u = Vector3::Cross(axis, helper).Normalized();
    v = Vector3::Cross(axis, u).Normalized();
}

// Appends two points per segment, repeating the point that neighbours share: 16 segments add 32
// points. The angle starts at u and turns towards v.
void Circle(std::vector<Vector3>& out, Vector3 c, Vector3 u, Vector3 v, float r, int segments,
            float from = 0.0f, float to = 2.0f * Mathf::PI) {
    for (int i = 0; i < segments; ++i) {
        const float a0 = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(segments);
        out.push_back(c + (u * std::cos(a0) + v * std::sin(a0)) * r);
        out.push_back(c + (u * std::cos(a1) + v * std::sin(a1)) * r);
    }
}

}  // namespace

void DebugDraw::Line(Vector3 from, Vector3 to, Color color) {
    if (!HasListeners()) return;
    Send({Kind::Line, from, to, 0.0f, color});
}

void DebugDraw::Sphere(Vector3 centre, float radius, Color color) {
    if (!HasListeners()) return;
    Send({Kind::Sphere, centre, centre, radius, color});
}

void DebugDraw::Capsule(Vector3 bottomCentre, Vector3 topCentre, float radius, Color color) {
    if (!HasListeners()) return;
    Send({Kind::Capsule, bottomCentre, topCentre, radius, color});
}

uint32_t DebugDraw::AddListener(Listener listener) {
    static uint32_t next = 0;
    Listeners().push_back({++next, std::move(listener)});
    return next;
}

void DebugDraw::RemoveListener(uint32_t id) {
    auto& ls = Listeners();
    for (auto it = ls.begin(); it != ls.end(); ++it) {
        if (it->id == id) {
            ls.erase(it);
            return;
        }
    }
}

bool DebugDraw::HasListeners() {
    return !Listeners().empty();
}

void DebugDraw::Send(const Shape& shape) {
    // A copy, so a listener may remove itself.
    const auto snapshot = Listeners();
    // A listener removed during this loop still gets this shape; one added meanwhile first hears
    // the next.
    for (const Entry& e : snapshot)
        if (e.listener) e.listener(shape);
}

std::vector<Vector3> DebugDraw::Outline(const Shape& shape, int segments) {
    std::vector<Vector3> out;
    if (segments < 3) segments = 3;
    switch (shape.kind) {
        case Kind::Line:
            out = {shape.a, shape.b};
            break;
        case Kind::Sphere:
            Circle(out, shape.a, Vector3::Right(), Vector3::Up(), shape.radius, segments);
            Circle(out, shape.a, Vector3::Right(), Vector3::Forward(), shape.radius, segments);
            Circle(out, shape.a, Vector3::Forward(), Vector3::Up(), shape.radius, segments);
            break;
        case Kind::Capsule: {
            Vector3 axis = shape.b - shape.a;
            // Coinciding centres leave no direction to normalise, so Up stands in and the outline
            // becomes that of a sphere.
            if (axis.SqrMagnitude() < 1e-10f) axis = Vector3::Up();
            axis = axis.Normalized();
            Vector3 u, v;
            Basis(axis, u, v);
            const float r = shape.radius;
            Circle(out, shape.a, u, v, r, segments);
            Circle(out, shape.b, u, v, r, segments);
            for (Vector3 side : {u, v, u * -1.0f, v * -1.0f}) {
                out.push_back(shape.a + side * r);
                out.push_back(shape.b + side * r);
            }
            // Half circles over the caps, in the two planes through the axis.
            const int half = segments / 2 < 2 ? 2 : segments / 2;
            // With the axis as second vector, 0 to PI runs from u over the tip of the cap to -u;
            // the bottom cap negates the axis to bulge the other way.
            Circle(out, shape.b, u, axis, r, half, 0.0f, Mathf::PI);
            Circle(out, shape.b, v, axis, r, half, 0.0f, Mathf::PI);
            Circle(out, shape.a, u, axis * -1.0f, r, half, 0.0f, Mathf::PI);
            Circle(out, shape.a, v, axis * -1.0f, r, half, 0.0f, Mathf::PI);
            break;
        }
    }
    return out;
}

}  // namespace platform
