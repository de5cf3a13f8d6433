/*
 * Keeps a time-ordered list of points: every late update first drops the expired ones, then may
 * append the current position.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform {

void TrailRenderer::OnEnable() {
    // Points from before a deactivation would join the old position to the new one.
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    Sample(Time::time());
}

void TrailRenderer::Sample(float now) {
    const float keep = time < 0.0f ? 0.0f : time;
    points_.erase(std::remove_if(points_.begin(), points_.end(),
                                 [&](const Point& p) { return now - p.birthTime > keep; }),
                  points_.end());
    if (!emitting) return;
    const Vector3 here = transform()->position();
    if (!points_.empty()) {
        const float minDist = std::max(minVertexDistance, 0.0f);
        // Comparing squared lengths avoids a square root. With a distance of 0 the test is never
        // true, so even a resting object adds a point.
        if ((here - points_.back().position).SqrMagnitude() < minDist * minDist) return;
    }
    points_.push_back({here, now});
}

}  // namespace platform
