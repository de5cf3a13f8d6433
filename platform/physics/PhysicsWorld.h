#pragma once
// The collision world of a runtime (a frame system, made on first use). Holds one collision object per live
// collider, syncs the colliders whose pose or shape changed before each query, and raises trigger contacts
// on each fixed step. Game code uses
// Physics (the static queries) and the collider components; this class is the layer's engine room.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;
class GameObject;

// A query shape in world space. Capsules run along their rotation's up axis.
struct QueryShape {
    enum class Kind { Point, Sphere, Capsule, Box };
    Kind kind = Kind::Point;
    Vector3 center;
    Quaternion rotation = Quaternion::Identity();
    float radius = 0.0f;
    float segment = 0.0f;  // capsule: distance between the two end-sphere centres
    Vector3 halfExtents;   // box

    static QueryShape Point(const Vector3& p);
    static QueryShape Sphere(const Vector3& c, float r);
    // Between the centres of the two end spheres; degenerates to a sphere when they coincide.
    static QueryShape Capsule(const Vector3& p1, const Vector3& p2, float r);
    static QueryShape Box(const Vector3& c, const Vector3& half, const Quaternion& q);
};

struct QueryFilter {
    int layerMask = ~0;
    bool hitTriggers = true;
    const Collider* ignore = nullptr;  // a collider left out (the character's own capsule)
};

// A collider near a query shape: the distance between them (negative when they interpenetrate) and the
// direction that moves the query shape away from it.
struct ShapeContact {
    Collider* collider = nullptr;
    Vector3 normal;
    float distance = 0.0f;
};

class PhysicsWorld final : public FrameSystem {
  public:
    // Casts treat a collider within this distance of the start shape as already overlapping.
    static constexpr float kStartOverlapTolerance = 1e-3f;
    // Casts longer than this are cut to it (infinite casts included).
    static constexpr float kMaxCastDistance = 100000.0f;

    // The world of the current runtime, made on first use.
    static PhysicsWorld& Get();
    static PhysicsWorld* TryGet();

    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep() override;

    bool queriesHitTriggers = true;

    // Pushes pose and shape changes to the collision objects.
    void Sync();

    // Hits along direction (normalised here), nearest first when !all; with all, one hit per collider in
    // creation order. excludeStartOverlaps leaves out colliders touching the shape at its start.
    std::vector<RaycastHit> Cast(const QueryShape& shape, const Vector3& direction, float maxDistance,
                                 const QueryFilter& filter, bool all, bool excludeStartOverlaps);
    // Colliders whose distance to the shape is at most threshold (0: overlapping or touching), one contact
    // per collider (the deepest), in creation order.
    std::vector<ShapeContact> Contacts(const QueryShape& shape, const QueryFilter& filter, float threshold);
    // The same two, into a list of the caller's (emptied first): one that is kept (or a ScratchVector)
    // makes a query every frame without allocating.
    void Cast(const QueryShape& shape, const Vector3& direction, float maxDistance, const QueryFilter& filter,
              bool all, bool excludeStartOverlaps, std::vector<RaycastHit>& out);
    void Contacts(const QueryShape& shape, const QueryFilter& filter, float threshold,
                  std::vector<ShapeContact>& out);

    Bounds BoundsOf(const Collider* c);

    // Live colliders in creation order.
    std::vector<Collider*> Colliders() const;

  private:
    friend class Collider;
    struct Impl;
    void Register(Collider* c);
    void Unregister(Collider* c, bool raiseExits);
    void MarkChanged(Collider* c);
    // A destroyed collider's collision object leaves for good.
    void Release(Collider* c);
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
