#pragma once
// A polyline through its positions (world space, or the object's space when useWorldSpace is off), with a
// width and colour that run from start to end. A looped line joins the last position back to the first.
// A scrolling texture is done through its material's "_MainTex" offset (material()->SetMainTextureOffset).

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace platform {

class LineRenderer final : public RegisteredComponent<LineRenderer, Renderer> {
  public:
    LineRenderer() : RegisteredComponent(Kind::Line) {}
    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing fills new positions with zero; shrinking drops the tail.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (and read as zero): positions come from game logic that may lag a
    // count change by a frame.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

    // Width at a point of the line, t in [0, 1] from start to end.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;
    // The drawn points in world space (the first point repeated at the end when looped).
    std::vector<Vector3> WorldPoints() const;
    // The same into a list of the caller's (emptied first), for drawing every frame without allocating.
    void WorldPoints(std::vector<Vector3>& out) const;

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool loop = false;
    bool useWorldSpace = true;

  private:
    friend struct RenderContentTypes;
    std::vector<Vector3> positions_;
};

}  // namespace platform
