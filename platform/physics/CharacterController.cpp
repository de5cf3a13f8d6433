#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scratch.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

namespace {
// Normals steeper than this (in y) count as ground or ceiling; the capsule's sides have y near 0.
constexpr float kFlatNormal = 0.01f;
constexpr int kDepenetrationPasses = 4;
}  // namespace

ColliderShape CharacterController::Shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = center;
    s.radius = radius;
    s.height = height;
    s.direction = 1;
    s.upright = true;
    return s;
}

void CharacterController::OnDisable() {
    Collider::OnDisable();
    velocity_ = Vector3::Zero();
}

void CharacterController::WorldCapsule(Vector3& bottom, Vector3& top, float& worldRadius) const {
    const Transform* t = transform();
    const Vector3 scale = t->lossyScale();
    const Vector3 c = t->TransformPoint(center);
    worldRadius = std::max(std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.z)), 1e-4f);
    const float h = std::fabs(height) * std::fabs(scale.y);
    const float half = std::max(h * 0.5f - worldRadius, 0.0f);
    bottom = c - Vector3::Up() * half;
    top = c + Vector3::Up() * half;
}

// Pushes the capsule (given by the offset of the object's position) out of solid colliders until it is at
// least a skin away from each, or the passes run out. Each push is swept like a move: one out of a body that
// walked into the capsule stops at a wall behind it instead of carrying the capsule through that wall.
Vector3 CharacterController::Depenetrate(Vector3 base) {
    PhysicsWorld& world = PhysicsWorld::Get();
    QueryFilter filter{collisionMask, false, this};
    Vector3 bottom, top;
    float r = 0;
    WorldCapsule(bottom, top, r);
    const Vector3 origin = transform()->position();
    ScratchVector<ShapeContact> contacts;
    ScratchVector<RaycastHit> hits;
    for (int pass = 0; pass < kDepenetrationPasses; ++pass) {
        const Vector3 offset = base - origin;
        world.Contacts(QueryShape::Capsule(bottom + offset, top + offset, r), filter, kSkinWidth * 0.5f,
                       *contacts);
        if (contacts->empty()) break;
        Vector3 push;
        for (const ShapeContact& c : *contacts) push += c.normal * (kSkinWidth - c.distance);
        const float len = push.Magnitude();
        if (len < 1e-6f) break;
        const Vector3 dir = push / len;
        // What the capsule is already in is left out of the sweep: it is what the push resolves.
        world.Cast(QueryShape::Capsule(bottom + offset, top + offset, r), dir, len + kSkinWidth, filter, true,
                   true, *hits);
        float travel = len;
        for (const RaycastHit& h : *hits)
            if (Vector3::Dot(h.normal, dir) < 0.0f)
                travel = std::min(travel, std::max(h.distance - kSkinWidth, 0.0f));
        base += dir * travel;
        if (travel < len) break;
    }
    return base;
}

void CharacterController::PenetratingContacts(const Vector3& base, std::vector<ShapeContact>& out) const {
    Vector3 bottom, top;
    float r = 0;
    WorldCapsule(bottom, top, r);
    const Vector3 offset = base - transform()->position();
    QueryFilter filter{collisionMask, false, this};
    PhysicsWorld::Get().Contacts(QueryShape::Capsule(bottom + offset, top + offset, r), filter,
                                 -kPenetrationTolerance, out);
}

bool CharacterController::Penetrates(const Vector3& base, const std::vector<ShapeContact>* already) const {
    ScratchVector<ShapeContact> contacts;
    PenetratingContacts(base, *contacts);
    if (!already) return !contacts->empty();
    for (const ShapeContact& c : *contacts) {
        const auto before = std::find_if(already->begin(), already->end(),
                                         [&c](const ShapeContact& a) { return a.collider == c.collider; });
        if (before == already->end() || c.distance < before->distance - kPenetrationTolerance) return true;
    }
    return false;
}

CollisionFlags CharacterController::Move(const Vector3& delta) {
    flags_ = CollisionFlags::None;
    if (!InWorld()) return flags_;
    PhysicsWorld& world = PhysicsWorld::Get();
    Transform* t = transform();
    const Vector3 start = t->position();
    Vector3 bottom, top;
    float r = 0;
    WorldCapsule(bottom, top, r);

    Vector3 pos = Depenetrate(start);
    const Vector3 resolvedStart = pos;
    QueryFilter filter{collisionMask, false, this};
    Vector3 remaining = delta;
    Vector3 firstNormal;
    bool hadPlane = false;
    ScratchVector<RaycastHit> hits;
    for (int i = 0; i < kMaxSlideIterations; ++i) {
        const float len = remaining.Magnitude();
        if (len < 1e-6f) break;
        const Vector3 dir = remaining / len;
        const Vector3 offset = pos - start;
        // Cast a skin further than the move so that a surface inside the skin also stops it.
        world.Cast(QueryShape::Capsule(bottom + offset, top + offset, r), dir, len + kSkinWidth, filter, true,
                   false, *hits);
        const RaycastHit* nearest = nullptr;
        for (const RaycastHit& h : *hits) {
            // A surface the capsule touches and moves away from does not block it.
            if (Vector3::Dot(h.normal, dir) >= 0.0f) continue;
            if (!nearest || h.distance < nearest->distance) nearest = &h;
        }
        if (!nearest) {
            pos += remaining;
            break;
        }
        const float travel = std::clamp(nearest->distance - kSkinWidth, 0.0f, len);
        pos += dir * travel;
        const Vector3 n = nearest->normal;
        if (n.y > kFlatNormal)
            flags_ = flags_ | CollisionFlags::Below;
        else if (n.y < -kFlatNormal)
            flags_ = flags_ | CollisionFlags::Above;
        else
            flags_ = flags_ | CollisionFlags::Sides;
        remaining = Vector3::ProjectOnPlane(remaining - dir * travel, n);
        // In a crease between two planes, slide along their common edge instead of back into the first.
        if (hadPlane && Vector3::Dot(remaining, firstNormal) < 0.0f) {
            const Vector3 crease = Vector3::Cross(firstNormal, n);
            remaining = crease.SqrMagnitude() > 1e-8f ? Vector3::Project(remaining, crease) : Vector3::Zero();
        }
        firstNormal = n;
        hadPlane = true;
    }
    pos = Depenetrate(pos);
    // A gap narrower than the capsule cannot be resolved by pushing; rather than end inside something, the
    // capsule stays where it started this move. A body it could not be pushed out of (one that walked into
    // it against a wall) does not hold it there: it may move on inside that body, no deeper, and into
    // nothing else.
    if (Penetrates(pos)) {
        ScratchVector<ShapeContact> stuckIn;
        PenetratingContacts(resolvedStart, *stuckIn);
        if (stuckIn->empty() || Penetrates(pos, &*stuckIn)) pos = stuckIn->empty() ? resolvedStart : start;
    }
    t->SetPosition(pos);
    const float dt = Time::deltaTime();
    velocity_ = dt > 0.0f ? (pos - start) / dt : Vector3::Zero();
    return flags_;
}

}  // namespace platform
