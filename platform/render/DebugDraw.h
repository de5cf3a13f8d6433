#pragma once
// Debug shapes (gizmo-style lines, spheres, capsule outlines) sent to whoever listens: the window's
// renderer draws them for one frame; tests may record them. With no listener every call is a cheap no-op,
// so gameplay code may call it freely.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace platform {

class DebugDraw {
  public:
    enum class Kind { Line, Sphere, Capsule };
    struct Shape {
        Kind kind = Kind::Line;
        Vector3 a;  // line start, sphere centre, capsule bottom sphere centre
        Vector3 b;  // line end, capsule top sphere centre
        float radius = 0.0f;
        Color color = Color::White();
    };
    using Listener = std::function<void(const Shape&)>;

    static void Line(Vector3 from, Vector3 to, Color color = Color::White());
    static void Sphere(Vector3 centre, float radius, Color color = Color::White());
    static void Capsule(Vector3 bottomCentre, Vector3 topCentre, float radius, Color color = Color::White());

    // Returns an id for RemoveListener.
    static uint32_t AddListener(Listener listener);
    static void RemoveListener(uint32_t id);
    static bool HasListeners();

    // Outline segments of a shape (circles of `segments` pieces), as pairs of points: how a listener that
    // draws lines turns spheres and capsules into lines.
    static std::vector<Vector3> Outline(const Shape& shape, int segments = 16);

  private:
    static void Send(const Shape& shape);
};

}  // namespace platform
