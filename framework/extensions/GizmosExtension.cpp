/*
 * Outlines a capsule with two spheres and four lines parallel to its axis.
 */
#include "framework/extensions/GizmosExtension.h"

#include "platform/render/DebugDraw.h"

void GizmosExtension::DrawCapsule(const platform::Vector3& startPos, const platform::Vector3& endPos,
                                  float radius, const platform::Color& color) {
    using platform::Vector3;
    platform::DebugDraw::Sphere(startPos, radius, color);
    platform::DebugDraw::Sphere(endPos, radius, color);
    const Vector3 d = startPos - endPos;
    // A cross product is perpendicular to both inputs, so for a vertical axis u lies along world
    // forward or back and v along left or right.
    const Vector3 u = Vector3::Cross(Vector3::Left(), d).Normalized();
    const Vector3 v = Vector3::Cross(Vector3::Forward(), d).Normalized();
    for (const Vector3& s : {u * radius, u * -radius, v * radius, v * -radius})
        platform::DebugDraw::Line(startPos + s, endPos + s, color);
}
