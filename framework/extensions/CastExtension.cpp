/*
 * Turns an offset and direction given in a transform's own axes into world-space physics casts,
 * and draws the same casts for debugging. Casting and drawing share one start-point calculation
 * and the same rotation of the direction, so a drawn shape begins and points where the cast does.
 * Both casts write into a single static result and return a reference to it, so a caller that
 * needs two results must copy the first before casting again. The end of the file registers the
 * two settings structs field by field.
 */
#include "framework/extensions/CastExtension.h"

#include "framework/extensions/GizmosExtension.h"
#include "platform/content/TypeRegistry.h"
#include "platform/render/DebugDraw.h"

// The object is created on the first call and lives until the program ends, so the returned
// reference never dangles, but what it holds changes with the next cast.
CastResultData& CastExtension::Result() {
    static CastResultData result;
    return result;
}

platform::Vector3 CastExtension::GetStartPoint(const platform::Transform* target,
                                               const platform::Vector3& offset) {
    // An offset of (0, 1, 0) starts one unit along the transform's own up axis, wherever that axis
    // points in the world.
    return target->position() + target->right() * offset.x + target->up() * offset.y +
           target->forward() * offset.z;
}

CastResultData& CastExtension::RayCast(const platform::Transform* target, const platform::Vector3& direction,
                                       const platform::Vector3& offset, float distance, int layer) {
    CastResultData& r = Result();
    r.IsHit = platform::Physics::Raycast(GetStartPoint(target, offset), target->rotation() * direction, r.Hit,
                                         distance, layer, platform::QueryTriggerInteraction::Ignore);
    return r;
}

CastResultData& CastExtension::SphereCast(const platform::Transform* target,
                                          const platform::Vector3& direction, const platform::Vector3& offset,
                                          float radius, float distance, int layer, bool ignoreTrigger) {
    CastResultData& r = Result();
    r.IsHit = platform::Physics::SphereCast(GetStartPoint(target, offset), radius,
                                            target->rotation() * direction, r.Hit, distance, layer,
                                            ignoreTrigger ? platform::QueryTriggerInteraction::Ignore
                                                          : platform::QueryTriggerInteraction::UseGlobal);
    return r;
}

void CastExtension::DrawRay(const platform::Transform* target, const platform::Vector3& direction,
                            const platform::Vector3& offset, float distance, const platform::Color& color) {
    const platform::Vector3 start = GetStartPoint(target, offset);
    // The line is distance times the length of direction: (0, 0, 2) with distance 5 draws 10
    // units, a unit direction draws 5.
    platform::DebugDraw::Line(start, start + target->rotation() * direction * distance, color);
}

void CastExtension::DrawSphere(const platform::Transform* target, float radius,
                               const platform::Vector3& direction, const platform::Vector3& offset,
                               float distance, const platform::Color& color) {
    const platform::Vector3 start = GetStartPoint(target, offset);
    GizmosExtension::DrawCapsule(start, start + target->rotation() * direction * distance, radius, color);
}

ZOV_REGISTER_VALUE(CastConfig)
    .Field("Layer", &CastConfig::Layer)
    .Field("Distance", &CastConfig::Distance)
    .Field("StartOffset", &CastConfig::StartOffset)
    .Field("Direction", &CastConfig::Direction)
    .Field("GizmosColor", &CastConfig::GizmosColor);
// The inherited fields are listed again here, so a field added to CastConfig needs an entry in
// both lists.
ZOV_REGISTER_VALUE(SphereCastConfig)
    .Field("Layer", &SphereCastConfig::Layer)
    .Field("Distance", &SphereCastConfig::Distance)
    .Field("StartOffset", &SphereCastConfig::StartOffset)
    .Field("Direction", &SphereCastConfig::Direction)
    .Field("GizmosColor", &SphereCastConfig::GizmosColor)
    .Field("Radius", &SphereCastConfig::Radius);
