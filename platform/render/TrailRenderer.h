#pragma once
// A ribbon left behind by its moving object: each frame (late step) the object's position is added when it
// has moved at least minVertexDistance from the newest point, and points older than `time` seconds of game
// time are dropped. While not emitting no points are added but the old ones still fade out.

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace platform {

class TrailRenderer final : public RegisteredComponent<TrailRenderer, Renderer> {
  public:
    TrailRenderer() : RegisteredComponent(Kind::Trail) {}
    struct Point {
        Vector3 position;
        float birthTime = 0.0f;
    };

    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0.0f;
    float minVertexDistance = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color(1.0f, 1.0f, 1.0f, 0.0f);
    bool emitting = true;

    // Removes every point (a teleported object must not draw a streak across the map).
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Oldest first.
    const std::vector<Point>& points() const { return points_; }

  protected:
    void OnEnable() override;
    void LateUpdate() override;

  private:
    void Sample(float now);
    std::vector<Point> points_;
};

}  // namespace platform
