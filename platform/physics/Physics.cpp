/*
 * Turns the static query calls into work for the current PhysicsWorld. Each call wraps its
 * geometry in a QueryShape and its layer mask and trigger rule in a QueryFilter, then goes one of
 * three ways: Nearest for a single hit, Cast directly for a list of hits, or Overlaps for the
 * colliders touching a shape. Nothing is stored here; even the global trigger setting lives in the
 * world, so it is looked up anew for each query that asks for it.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Scratch.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
// Settles the trigger rule at the time of the call. With queriesHitTriggers false, UseGlobal gives
// false and Collide still gives true; Ignore gives false whatever the setting.
QueryFilter Filter(int layerMask, QueryTriggerInteraction triggers) {
    QueryFilter f;
    f.layerMask = layerMask;
    f.hitTriggers =
        triggers == QueryTriggerInteraction::Collide ||
        (triggers == QueryTriggerInteraction::UseGlobal && PhysicsWorld::Get().queriesHitTriggers);
    return f;
}

// The nearest hit of a cast, through a scratch list: single-hit casts run every frame.
bool Nearest(const QueryShape& shape, const Vector3& direction, float maxDistance, const QueryFilter& filter,
             RaycastHit& hit) {
    ScratchVector<RaycastHit> hits;
    // The false asks for the nearest hit only, where the list-returning casts pass true. The true
    // after it leaves out colliders the shape already overlaps at its start.
    PhysicsWorld::Get().Cast(shape, direction, maxDistance, filter, false, true, *hits);
    // On a miss hit is left untouched, so callers must test the result before reading it.
    if (hits->empty()) return false;
    hit = hits->front();
    return true;
}

// The colliders a shape overlaps, into out (emptied first), through a scratch list of contacts.
void Overlaps(const QueryShape& shape, const QueryFilter& filter, std::vector<Collider*>& out) {
    ScratchVector<ShapeContact> contacts;
    // A margin of 0 asks for actual contact. CharacterController uses the same call with a
    // positive margin to include near surfaces and a negative one to demand some depth.
    PhysicsWorld::Get().Contacts(shape, filter, 0.0f, *contacts);
    // clear() keeps the capacity, so a list reused between calls stops allocating once it is large
    // enough.
    out.clear();
    out.reserve(contacts->size());
    for (const auto& c : *contacts) out.push_back(c.collider);
}
// Convenience form for callers without a list of their own; it allocates a new vector whenever
// something is found.
std::vector<Collider*> Overlaps(const QueryShape& shape, const QueryFilter& filter) {
    std::vector<Collider*> out;
    Overlaps(shape, filter, out);
    return out;
}
}  // namespace

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Get().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool value) {
    // Takes effect from the next query that passes UseGlobal; queries with an explicit rule are
    // not affected.
    PhysicsWorld::Get().queriesHitTriggers = value;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    // A ray is a point swept along the direction, so it shares the path of the sphere and capsule
    // casts.
    return Nearest(QueryShape::Point(origin), direction, maxDistance, Filter(layerMask, triggers), hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    // Only the yes or no is wanted here; the hit is filled in and dropped.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    // Returns the world's own list without the scratch copy that Nearest makes, so an empty vector
    // means nothing was hit.
    return PhysicsWorld::Get().Cast(QueryShape::Point(origin), direction, maxDistance,
                                    Filter(layerMask, triggers), true, true);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    return Nearest(QueryShape::Sphere(origin, radius), direction, maxDistance, Filter(layerMask, triggers),
                   hit);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, int layerMask,
                                               QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Cast(QueryShape::Sphere(origin, radius), direction, maxDistance,
                                    Filter(layerMask, triggers), true, true);
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                          QueryTriggerInteraction triggers) {
    // The points are sphere centres, not tips: an upright capsule 2.0 tall with radius 0.5
    // standing at y = 0 has them at y = 0.5 and y = 1.5.
    return Nearest(QueryShape::Capsule(point1, point2, radius), direction, maxDistance,
                   Filter(layerMask, triggers), hit);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                const Vector3& direction, float maxDistance, int layerMask,
                                                QueryTriggerInteraction triggers) {
    return PhysicsWorld::Get().Cast(QueryShape::Capsule(point1, point2, radius), direction, maxDistance,
                                    Filter(layerMask, triggers), true, true);
}

void Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                             const Vector3& direction, std::vector<RaycastHit>& out, float maxDistance,
                             int layerMask, QueryTriggerInteraction triggers) {
    // The world writes straight into the caller's list, so its capacity carries over from one call
    // to the next.
    PhysicsWorld::Get().Cast(QueryShape::Capsule(point1, point2, radius), direction, maxDistance,
                             Filter(layerMask, triggers), true, true, out);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    return Overlaps(QueryShape::Sphere(position, radius), Filter(layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               int layerMask, QueryTriggerInteraction triggers) {
    return Overlaps(QueryShape::Capsule(point0, point1, radius), Filter(layerMask, triggers));
}

void Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                             std::vector<Collider*>& out, int layerMask, QueryTriggerInteraction triggers) {
    Overlaps(QueryShape::Capsule(point0, point1, radius), Filter(layerMask, triggers), out);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    // Half extents reach both ways from the centre: 0.5 on an axis covers a width of 1.0 along it,
    // turned by orientation.
    return Overlaps(QueryShape::Box(center, halfExtents, orientation), Filter(layerMask, triggers));
}

void Physics::SyncTransforms() {
    // Useful before reading Collider::bounds(), which reports the last synced pose, when no query
    // has run since the move.
    PhysicsWorld::Get().Sync();
}

}  // namespace platform
