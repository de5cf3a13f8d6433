#pragma once
// Casts from a transform: the start is the transform's position plus an offset along its right, up and
// forward axes; the direction is given in the transform's own axes (its scale is not applied). Every cast
// writes the one shared result and returns it, so read it before the next cast.

#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/physics/Physics.h"

class CastResultData {
  public:
    platform::RaycastHit Hit;  // meaningful only when IsHit
    bool IsHit = false;
};

// Cast settings stored inside data records (the character controller's configuration).
struct CastConfig {
    int Layer = 0;  // layer mask; 0 hits nothing
    float Distance = 0.0f;
    platform::Vector3 StartOffset;
    platform::Vector3 Direction;
    platform::Color GizmosColor{1, 1, 1, 1};
};

struct SphereCastConfig : CastConfig {
    float Radius = 0.0f;
};

class CastExtension {
  public:
    static CastResultData& Result();
    static platform::Vector3 GetStartPoint(const platform::Transform* target,
                                           const platform::Vector3& offset);
    // Triggers are always ignored.
    static CastResultData& RayCast(const platform::Transform* target, const platform::Vector3& direction,
                                   const platform::Vector3& offset, float distance, int layer);
    // Triggers are ignored when ignoreTrigger, otherwise the global trigger rule decides.
    static CastResultData& SphereCast(const platform::Transform* target, const platform::Vector3& direction,
                                      const platform::Vector3& offset, float radius, float distance,
                                      int layer, bool ignoreTrigger);

    // Debug drawing of the casts above: the ray as a line, the sphere cast as the capsule it sweeps.
    static void DrawRay(const platform::Transform* target, const platform::Vector3& direction,
                        const platform::Vector3& offset, float distance, const platform::Color& color);
    static void DrawSphere(const platform::Transform* target, float radius,
                           const platform::Vector3& direction, const platform::Vector3& offset,
                           float distance, const platform::Color& color);
};
