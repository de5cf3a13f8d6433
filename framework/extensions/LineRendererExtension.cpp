/*
 * Copies a line renderer's positions into a new vector, one index at a time; ListPosition is the
 * same operation as GetPoints under a second name.
 */
#include "framework/extensions/LineRendererExtension.h"

#include "platform/render/LineRenderer.h"

namespace ZOVExtension {

std::vector<platform::Vector3> LineRendererExtension::GetPoints(const platform::LineRenderer* line) {
    std::vector<platform::Vector3> points;
    points.reserve(static_cast<size_t>(line->positionCount()));
    for (int i = 0; i < line->positionCount(); ++i) points.push_back(line->GetPosition(i));
    return points;
}

std::vector<platform::Vector3> LineRendererExtension::ListPosition(const platform::LineRenderer* line) {
    return GetPoints(line);
}

}  // namespace ZOVExtension
