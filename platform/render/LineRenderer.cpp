/*
 * Keeps the line's points and works out what is drawn from them: the world-space path and the
 * width and colour along it.
 */
#include "platform/render/LineRenderer.h"

#include "platform/core/Transform.h"

namespace platform {

void LineRenderer::SetPositionCount(int count) {
    positions_.resize(count < 0 ? 0 : static_cast<size_t>(count));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

float LineRenderer::WidthAt(float t) const {
    return Mathf::Lerp(startWidth, endWidth, t) * widthMultiplier;
}

Color LineRenderer::ColorAt(float t) const {
    return Color::Lerp(startColor, endColor, t);
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> out;
    // One extra slot for the closing point of a loop, so the fill does not reallocate.
    out.reserve(positions_.size() + 1);
    WorldPoints(out);
    return out;
}

void LineRenderer::WorldPoints(std::vector<Vector3>& out) const {
    out.clear();
    const Transform* t = useWorldSpace ? nullptr : transform();
    for (const Vector3& p : positions_) out.push_back(t ? t->TransformPoint(p) : p);
    // Two points stay open, since closing them would only retrace the same segment; three points
    // give four.
    if (loop && out.size() > 2) out.push_back(out.front());
}

}  // namespace platform
