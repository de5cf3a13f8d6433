#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Scratch.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace platform {

namespace {

btVector3 Bt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
Vector3 Zv(const btVector3& v) {
    // The casts narrow explicitly because Bullet's scalar type is a build choice and may be
    // double.
    return {float(v.x()), float(v.y()), float(v.z())};
}
btQuaternion Bt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Zero-sized shapes confuse the narrow phase; a hair of thickness keeps them queryable.
constexpr float kMinDimension = 1e-4f;

// The range test must come before the shift, since shifting a 32-bit value by 32 or more is
// undefined. The unsigned cast keeps bit 31 an ordinary bit. With a mask of ~4, layer 2 gives 0
// and is refused, while layer 3 gives 1 and passes.
bool InMask(int layerMask, int layer) {
    return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(layerMask) >> layer) & 1u) != 0;
}

}  // namespace

QueryShape QueryShape::Point(const Vector3& p) {
    QueryShape s;
    s.kind = Kind::Point;
    s.center = p;
    return s;
}
QueryShape QueryShape::Sphere(const Vector3& c, float r) {
    QueryShape s;
    s.kind = Kind::Sphere;
    s.center = c;
    s.radius = r;
    return s;
}
// Stores the capsule as a centre, a rotation from the up axis and the distance between the two end
// centres. Points (0,0,0) and (0,2,0) with radius 0.5 give centre (0,1,0) and segment 2, so the
// whole capsule is 3 long.
QueryShape QueryShape::Capsule(const Vector3& p1, const Vector3& p2, float r) {
    const Vector3 axis = p2 - p1;
    const float len = axis.Magnitude();
    // Nearly coincident end points have no usable direction, and dividing by their distance could
    // divide by zero. A sphere at the midpoint is the same shape to within that tiny length.
    if (len < kMinDimension) return Sphere((p1 + p2) * 0.5f, r);
    QueryShape s;
    s.kind = Kind::Capsule;
    s.center = (p1 + p2) * 0.5f;
    s.radius = r;
    s.segment = len;
    s.rotation = Quaternion::FromToRotation(Vector3::Up(), axis / len);
    return s;
}
// The half extents are kept as given, even when negative or zero; MakeShape takes their absolute
// values and applies the minimum thickness.
QueryShape QueryShape::Box(const Vector3& c, const Vector3& half, const Quaternion& q) {
    QueryShape s;
    s.kind = Kind::Box;
    s.center = c;
    s.halfExtents = half;
    s.rotation = q;
    return s;
}

// ---------------------------------------------------------------------------------------------------------

// A collider in the collision world. It waits on the world's sync list from a change of its pose (a pose
// watch on its transform) or of its shape (its fields) until the next sync, so a sync or a query with nothing
// changed walks no colliders.
struct detail::ColliderEntry final : detail::PoseWatch {
    Collider* collider = nullptr;
    Handle<Collider> handle;
    uint64_t order = 0;
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;
    // What the shape was built from.
    ColliderShape built;
    Vector3 builtScale;
    bool hasShape = false;
    // The pose last written.
    Vector3 position;
    Quaternion rotation;
    bool posed = false;
    // present: in the world (queries and contacts see it); added: in Bullet's world, which keeps a collider
    // that left ours (its object parked in a pool) so that coming back makes nothing anew.
    bool present = false;
    bool added = false;
    // On the world's sync list; poseChanged: its transform's pose changed since it was last synced.
    std::vector<ColliderEntry*>* syncList = nullptr;
    bool queued = false;
    bool poseChanged = false;
    // Where the query under way keeps what it found about this collider (valid while the mark is the
    // query's serial): the queries' lists stay flat, with no map to allocate.
    uint64_t contactMark = 0;
    size_t contactSlot = 0;
    uint64_t hitMark = 0;
    size_t hitSlot = 0;
    uint64_t skipMark = 0;
    // Trigger contacts: its pairs are worked out again on the next fixed step when its collision object
    // changed (or arrived, or the trigger flag turned) since the last one; otherwise they hold. Such entries
    // are on the world's step list.
    bool changedSinceStep = false;
    bool wasTrigger = false;

    void Queue() {
        if (queued) return;
        queued = true;
        syncList->push_back(this);
    }
    void PoseChanged() override {
        poseChanged = true;
        Queue();
    }
};

struct PhysicsWorld::Impl {
    using Entry = detail::ColliderEntry;

    struct PairKey {
        // Putting the smaller order first gives two colliders one key whichever of them reports
        // the contact: 7 with 3 and 3 with 7 both become (3, 7).
        uint64_t a, b;  // creation orders, a < b
        bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
    };
    struct Pair {
        // In the same order as the key. Events go through these handles and not through the entry
        // pointers, because a handler may remove either collider before its turn comes.
        Handle<Collider> a, b;
        // Only read while collecting, when every pair in `pairs` is between live entries (a collider leaving
        // the world takes its pairs with it).
        Entry* ea = nullptr;
        Entry* eb = nullptr;
    };
    using KeyedPair = std::pair<PairKey, Pair>;
    static bool KeyLess(const KeyedPair& x, const KeyedPair& y) { return x.first < y.first; }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    // Queries and trigger contacts ask the broadphase directly, so it keeps no pair cache: moving a collider
    // then only moves its box.
    btNullPairCache pairCache;
    btDbvtBroadphase broadphase{&pairCache};
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    Impl() { broadphase.m_deferedcollide = true; }

    std::vector<Entry*> entries;   // in the world, creation order (colliders own them)
    std::vector<Entry*> parked;    // out of the world, still in Bullet's
    std::vector<Entry*> syncList;  // entries changed since the last sync
    std::vector<Entry*> stepList;  // entries changed since the last fixed step
    std::vector<KeyedPair> pairs;  // trigger contacts in progress, by key

    // Scratch lists, kept so that queries and fixed steps allocate nothing once warm. No query runs game
    // code, so the query lists are never in use twice; the fixed step's lists are its own (its trigger
    // handlers may query).
    uint64_t querySerial = 0;
    // Holds the result of the latest CollectContacts. The next query overwrites it, so callers
    // copy out what they need at once.
    std::vector<std::pair<Entry*, ShapeContact>> contactsFound;
    struct Found {
        Entry* e;
        float distance;  // the fraction of the cast while collecting
        Vector3 point, normal;
    };
    std::vector<Found> hitsFound;
    std::vector<KeyedPair> stepPairs, stepEnters, stepStays, stepExits;
    std::vector<Entry*> stepNear;

    // Needs pairs sorted by key. lower_bound finds the first key not below k, so one further
    // comparison is enough to tell whether it is k itself.
    bool HasPair(const PairKey& k) const {
        auto it = std::lower_bound(pairs.begin(), pairs.end(), KeyedPair{k, {}}, KeyLess);
        return it != pairs.end() && !(k < it->first);
    }

    // Gives null for an object that has no user pointer, such as a query's temporary one; callers
    // check for that.
    static Entry* EntryOf(const btCollisionObject* o) { return static_cast<Entry*>(o->getUserPointer()); }

    bool Accepts(const Entry* e, const QueryFilter& f) const {
        if (!e || !e->present || e->collider == f.ignore) return false;
        if (e->collider->isTrigger && !f.hitTriggers) return false;
        return InMask(f.layerMask, e->collider->gameObject()->layer());
    }

    // Vertices and triangles are compared as pointers, not by content, which keeps this cheap
    // enough to run on every sync. An edit made in place is noticed only through meshVersion.
    static bool SameShape(const ColliderShape& a, const ColliderShape& b) {
        return a.kind == b.kind && a.center == b.center && a.size == b.size && a.radius == b.radius &&
               a.height == b.height && a.direction == b.direction && a.upright == b.upright &&
               a.vertices == b.vertices && a.triangles == b.triangles && a.meshVersion == b.meshVersion;
    }

    // Makes the Bullet shape with the scale baked in; the scale comes in as absolute values. It
    // leaves the entry unposed, so SyncEntry must follow up by writing the pose.
    void Build(Entry& e, const ColliderShape& s, const Vector3& scale) {
        e.mesh.reset();
        switch (s.kind) {
            case ColliderShape::Kind::Box: {
                Vector3 half = Abs(Vector3::Scale(s.size, scale)) * 0.5f;
                half = Vector3::Max(half, {kMinDimension, kMinDimension, kMinDimension});
                e.shape = std::make_unique<btBoxShape>(Bt(half));
                break;
            }
            case ColliderShape::Kind::Sphere: {
                // A sphere can't be stretched, so the largest axis decides: radius 0.5 under scale
                // (1, 2, 3) becomes 1.5.
                const float k = std::max({scale.x, scale.y, scale.z});
                e.shape = std::make_unique<btSphereShape>(std::max(std::fabs(s.radius) * k, kMinDimension));
                break;
            }
            case ColliderShape::Kind::Capsule: {
                // Directions 0, 1 and 2 stand for x, y and z; values outside are clamped to the
                // nearest one.
                const int axis = std::clamp(s.direction, 0, 2);
                float across = 0.0f;
                for (int i = 0; i < 3; ++i)
                    if (i != axis) across = std::max(across, scale[i]);
                const float r = std::max(std::fabs(s.radius) * across, kMinDimension);
                const float h = std::fabs(s.height) * scale[axis];
                // Bullet wants the distance between the end centres, while height counts the caps
                // too. Along y with radius 0.5, height 2 and scale (1, 2, 3), r is 1.5 and h is 4,
                // which leaves a segment of 1. A height below two radii gives 0, which is a
                // sphere.
                const float segment = std::max(h - 2.0f * r, 0.0f);
                if (axis == 0)
                    e.shape = std::make_unique<btCapsuleShapeX>(r, segment);
                else if (axis == 2)
                    e.shape = std::make_unique<btCapsuleShapeZ>(r, segment);
                else
                    e.shape = std::make_unique<btCapsuleShape>(r, segment);
                break;
            }
            case ColliderShape::Kind::Mesh: {
                auto mesh = std::make_unique<btTriangleMesh>();
                if (s.vertices && s.triangles) {
                    const auto& v = *s.vertices;
                    const auto& t = *s.triangles;
                    const int n = static_cast<int>(v.size());
                    // Takes whole triples only: with 7 indices, two triangles are read and the
                    // last index is left over.
                    for (size_t i = 0; i + 2 < t.size(); i += 3) {
                        // Content may carry bad indices; such triangles are dropped, never read out of range.
                        if (t[i] < 0 || t[i] >= n || t[i + 1] < 0 || t[i + 1] >= n || t[i + 2] < 0 ||
                            t[i + 2] >= n)
                            continue;
                        mesh->addTriangle(Bt(Vector3::Scale(v[t[i]], scale)),
                                          Bt(Vector3::Scale(v[t[i + 1]], scale)),
                                          Bt(Vector3::Scale(v[t[i + 2]], scale)));
                    }
                }
                // The tree shape is built only when at least one triangle survived. Otherwise an
                // empty shape stands in, so the entry still has a shape to pose and to ask for its
                // box, but nothing hits it.
                if (mesh->getNumTriangles() > 0) {
                    e.shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
                    e.mesh = std::move(mesh);
                } else {
                    e.shape = std::make_unique<btEmptyShape>();
                }
                break;
            }
        }
        // Assigning e.shape freed the shape the object pointed to, so the object has to be given
        // the new one before Bullet uses it again.
        e.object.setCollisionShape(e.shape.get());
        e.built = s;
        e.builtScale = scale;
        e.hasShape = true;
        // The new shape may have another centre offset, so the stored pose no longer counts and
        // has to be worked out again.
        e.posed = false;
    }

    // The collider's world pose: its centre offset goes through the object's transform (with scale); the
    // shape's own scale was baked in when it was built.
    static void WorldPose(const Collider& c, const ColliderShape& s, Vector3& pos, Quaternion& rot) {
        const Transform* t = c.transform();
        pos = t->TransformPoint(s.kind == ColliderShape::Kind::Mesh ? Vector3::Zero() : s.center);
        rot = s.upright ? Quaternion::Identity() : t->rotation();
    }

    void MarkStepChange(Entry& e) {
        if (e.changedSinceStep) return;
        e.changedSinceStep = true;
        stepList.push_back(&e);
    }

    void SyncEntry(Entry& e, bool poses) {
        const ColliderShape s = e.collider->Shape();
        // A scale can only change with a pose write: without one, the built one holds.
        const Vector3 scale =
            poses || !e.hasShape ? Abs(e.collider->transform()->lossyScale()) : e.builtScale;
        bool changed = false;
        if (!e.hasShape || !SameShape(s, e.built) || !(scale == e.builtScale)) {
            Build(e, s, scale);
            changed = true;
        }
        if (poses || changed || !e.posed) {
            Vector3 pos;
            Quaternion rot;
            WorldPose(*e.collider, s, pos, rot);
            if (!e.posed || !(pos == e.position) || !(rot == e.rotation)) {
                e.position = pos;
                e.rotation = rot;
                e.posed = true;
                e.object.setWorldTransform(btTransform(Bt(rot), Bt(pos)));
                changed = true;
            }
        }
        if (e.collider->isTrigger != e.wasTrigger) {
            e.wasTrigger = e.collider->isTrigger;
            changed = true;
        }
        if (changed) {
            MarkStepChange(e);
            if (e.object.getBroadphaseHandle()) world.updateSingleAabb(&e.object);
        }
    }

    // Only the entries whose pose or shape changed since the last sync. A sync reads poses and never writes
    // one, so nothing joins the list while it is worked through.
    void SyncAll() {
        for (Entry* e : syncList) {
            e->queued = false;
            SyncEntry(*e, std::exchange(e->poseChanged, false));
        }
        syncList.clear();
    }

    // Takes an entry off the sync and step lists (it leaves the world).
    void Forget(Entry* e) {
        if (e->queued) std::erase(syncList, e);
        if (e->changedSinceStep) std::erase(stepList, e);
    }

    // The entries whose broadphase boxes overlap e's box (e and its object's other colliders left out),
    // into stepNear.
    struct NearCollector : btBroadphaseAabbCallback {
        const Entry* self = nullptr;
        std::vector<Entry*>* out = nullptr;
        bool process(const btBroadphaseProxy* proxy) override {
            Entry* o = EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            if (o && o->present && o != self && o->collider->gameObject() != self->collider->gameObject())
                out->push_back(o);
            return true;
        }
    };
    // Expects e to be synced, since it uses the current shape and transform. The result is only a
    // list of candidates by box; Touching decides about the real shapes.
    void CollectNear(const Entry& e) {
        stepNear.clear();
        btVector3 lo, hi;
        e.shape->getAabb(e.object.getWorldTransform(), lo, hi);
        NearCollector cb;
        cb.self = &e;
        cb.out = &stepNear;
        broadphase.aabbTest(lo, hi, cb);
    }

    struct TouchTest : btCollisionWorld::ContactResultCallback {
        bool touching = false;
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // A distance of exactly zero counts, so surfaces that just meet are touching.
            if (cp.getDistance() <= 0) touching = true;
            return 0;
        }
    };
    // A box, sphere or capsule: its object's origin is its centre, inside it.
    static bool Solid(const Entry& e) {
        const int type = e.object.getCollisionShape()->getShapeType();
        return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE ||
               type == CAPSULE_SHAPE_PROXYTYPE;
    }

    // Whether a point lies inside a collision object's shape, with a hair to spare, for the shapes that tell
    // it cheaply; false when it is outside or the shape cannot tell.
    static bool PointInside(const btCollisionObject& o, const btVector3& point) {
        constexpr btScalar kInset = 1e-4f;
        const btCollisionShape* shape = o.getCollisionShape();
        const btVector3 p = o.getWorldTransform().invXform(point);
        switch (shape->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE: {
                const btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
                return std::fabs(p.x()) < h.x() - kInset && std::fabs(p.y()) < h.y() - kInset &&
                       std::fabs(p.z()) < h.z() - kInset;
            }
            case SPHERE_SHAPE_PROXYTYPE: {
                const btScalar r = static_cast<const btSphereShape*>(shape)->getRadius() - kInset;
                return r > 0 && p.length2() < r * r;
            }
            case CAPSULE_SHAPE_PROXYTYPE: {
                const auto* capsule = static_cast<const btCapsuleShape*>(shape);
                const int axis = capsule->getUpAxis();
                const btScalar half = capsule->getHalfHeight();
                btVector3 nearest(0, 0, 0);
                nearest[axis] = std::clamp(p[axis], -half, half);
                const btScalar r = capsule->getRadius() - kInset;
                return r > 0 && (p - nearest).length2() < r * r;
            }
            default:
                return false;
        }
    }

    // Two boxes by the separating axes (the faces of both and the cross products of their edges), as the
    // general test below would answer: -1 when one axis parts the boxes by more than a hair (no contact
    // with or without margins), +1 when their inner boxes (without margins) overlap by more than a hair
    // along every axis (touching), 0 otherwise (left to the general test).
    static int BoxesMeet(const btCollisionObject& a, const btCollisionObject& b) {
        constexpr btScalar kHair = 1e-4f;
        const auto* sa = static_cast<const btBoxShape*>(a.getCollisionShape());
        const auto* sb = static_cast<const btBoxShape*>(b.getCollisionShape());
        const btMatrix3x3& ma = a.getWorldTransform().getBasis();
        const btMatrix3x3& mb = b.getWorldTransform().getBasis();
        const btVector3 ha = sa->getHalfExtentsWithMargin(), hb = sb->getHalfExtentsWithMargin();
        const btVector3 ia = sa->getHalfExtentsWithoutMargin(), ib = sb->getHalfExtentsWithoutMargin();
        // b's axes in a's frame (r), and b's centre (t).
        btScalar r[3][3], ar[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                r[i][j] = ma.getColumn(i).dot(mb.getColumn(j));
                ar[i][j] = std::fabs(r[i][j]);
            }
        const btVector3 d = b.getWorldTransform().getOrigin() - a.getWorldTransform().getOrigin();
        const btScalar t[3] = {d.dot(ma.getColumn(0)), d.dot(ma.getColumn(1)), d.dot(ma.getColumn(2))};
        bool deep = true;
        // One axis: the distance of the centres along it against the two boxes' reach, with and without
        // margins. Edge axes are left unnormalised; that only makes both answers more cautious.
        const auto axis = [&](btScalar apart, btScalar reach, btScalar innerReach) {
            apart = std::fabs(apart);
            if (apart - reach > kHair) return false;
            if (apart - innerReach > -kHair) deep = false;
            return true;
        };
        for (int i = 0; i < 3; ++i)
            if (!axis(t[i], ha[i] + hb[0] * ar[i][0] + hb[1] * ar[i][1] + hb[2] * ar[i][2],
                      ia[i] + ib[0] * ar[i][0] + ib[1] * ar[i][1] + ib[2] * ar[i][2]))
                return -1;
        for (int j = 0; j < 3; ++j)
            if (!axis(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j],
                      hb[j] + ha[0] * ar[0][j] + ha[1] * ar[1][j] + ha[2] * ar[2][j],
                      ib[j] + ia[0] * ar[0][j] + ia[1] * ar[1][j] + ia[2] * ar[2][j]))
                return -1;
        for (int i = 0; i < 3; ++i) {
            const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
            for (int j = 0; j < 3; ++j) {
                // Parallel edges give no axis of their own (the face axes stand for it).
                if (ar[i][j] > 1.0f - 1e-6f) continue;
                const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
                if (!axis(t[i2] * r[i1][j] - t[i1] * r[i2][j],
                          ha[i1] * ar[i2][j] + ha[i2] * ar[i1][j] + hb[j1] * ar[i][j2] + hb[j2] * ar[i][j1],
                          ia[i1] * ar[i2][j] + ia[i2] * ar[i1][j] + ib[j1] * ar[i][j2] + ib[j2] * ar[i][j1]))
                    return -1;
            }
        }
        return deep ? 1 : 0;
    }

    // Whether a trigger overlaps or touches another collider. Always asked trigger first, as a query from
    // the trigger would ask it, so that the answer does not hang on which of the two moved.
    bool Touching(Entry& trigger, Entry& other) {
        if (trigger.object.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
            other.object.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)
            if (const int meet = BoxesMeet(trigger.object, other.object); meet != 0) return meet > 0;
        // Most pairs that stay in contact overlap deeply: one solid shape's centre inside the other says so
        // at once (a mesh is hollow, and its origin need not lie on it).
        if (Solid(trigger) && Solid(other) &&
            (PointInside(other.object, trigger.object.getWorldTransform().getOrigin()) ||
             PointInside(trigger.object, other.object.getWorldTransform().getOrigin())))
            return true;
        // Two convex shapes whose inner shapes (without margins) overlap are touching: said by GJK alone,
        // without the penetration depth a contact test would work out for a resting pair each step.
        const btCollisionShape* a = trigger.object.getCollisionShape();
        const btCollisionShape* b = other.object.getCollisionShape();
        if (a && b && a->isConvex() && b->isConvex()) {
            btGjkEpaSolver2::sResults r;
            const btVector3 guess =
                other.object.getWorldTransform().getOrigin() - trigger.object.getWorldTransform().getOrigin();
            if (!btGjkEpaSolver2::Distance(
                    static_cast<const btConvexShape*>(a), trigger.object.getWorldTransform(),
                    static_cast<const btConvexShape*>(b), other.object.getWorldTransform(), guess, r) &&
                r.status == btGjkEpaSolver2::sResults::Penetrating)
                return true;
        }
        TouchTest cb;
        cb.m_closestDistanceThreshold = 0;
        world.contactPairTest(&trigger.object, &other.object, cb);
        return cb.touching;
    }

    // A temporary collision object for a query shape, on the stack.
    struct TempShape {
        std::variant<std::monostate, btSphereShape, btCapsuleShape, btBoxShape> storage;
        btConvexShape* shape = nullptr;
        btCollisionObject object;
    };
    // Applies the minimum size to radii and half extents, so a query with a zero or negative
    // radius still works as a tiny sphere or capsule. A point becomes a sphere of radius
    // kMinDimension, which Cast uses to find what a ray starts in.
    static void MakeShape(const QueryShape& q, TempShape& out) {
        switch (q.kind) {
            case QueryShape::Kind::Point:
                out.shape = &out.storage.emplace<btSphereShape>(kMinDimension);
                break;
            case QueryShape::Kind::Sphere:
                out.shape = &out.storage.emplace<btSphereShape>(std::max(q.radius, kMinDimension));
                break;
            case QueryShape::Kind::Capsule:
                out.shape =
                    &out.storage.emplace<btCapsuleShape>(std::max(q.radius, kMinDimension), q.segment);
                break;
            case QueryShape::Kind::Box:
                out.shape = &out.storage.emplace<btBoxShape>(
                    Bt(Vector3::Max(Abs(q.halfExtents), {kMinDimension, kMinDimension, kMinDimension})));
                break;
        }
        out.object.setCollisionShape(out.shape);
        out.object.setWorldTransform(btTransform(Bt(q.rotation), Bt(q.center)));
    }

    struct ContactCollector : btCollisionWorld::ContactResultCallback {
        Impl* impl;
        const QueryFilter* filter;
        const btCollisionObject* self;
        const GameObject* skipObject = nullptr;
        uint64_t serial = 0;

        // Replaces Bullet's own group and mask test, so that filtering follows the game's layers
        // and trigger rule alone.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (o == self) return false;
            Entry* e = EntryOf(o);
            if (!e || (skipObject && e->collider->gameObject() == skipObject)) return false;
            return impl->Accepts(e, *filter);
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                                 const btCollisionObjectWrapper* w1, int, int) override {
            const bool selfIsA = w0->getCollisionObject() == self;
            Entry* e = EntryOf(selfIsA ? w1->getCollisionObject() : w0->getCollisionObject());
            if (!e) return 0;
            // The normal on B points toward A; turn it so that it always pushes the query shape out.
            const Vector3 n = Zv(selfIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
            const float d = static_cast<float>(cp.getDistance());
            auto& found = impl->contactsFound;
            // Bullet may report several points for one collider. The first takes a slot and later
            // ones replace it only when deeper: distances -0.01, -0.03 and -0.02 leave -0.03.
            if (e->contactMark != serial) {
                e->contactMark = serial;
                e->contactSlot = found.size();
                found.emplace_back(e, ShapeContact{e->collider, n, d});
            } else if (d < found[e->contactSlot].second.distance) {
                found[e->contactSlot].second = ShapeContact{e->collider, n, d};
            }
            return 0;
        }
    };

    // Leaves in contactsFound one contact per collider within threshold (the deepest), in creation order.
    void CollectContacts(const btCollisionObject* obj, const QueryFilter& filter, float threshold,
                         const GameObject* skipObject) {
        contactsFound.clear();
        ContactCollector cb;
        cb.impl = this;
        cb.filter = &filter;
        cb.self = obj;
        cb.skipObject = skipObject;
        // A fresh serial makes the marks of all earlier queries stale at once, so no entry has to
        // be reset.
        cb.serial = ++querySerial;
        // Bullet is never asked with a negative distance; a negative threshold is applied
        // afterwards by the erase. With -0.01, a contact at -0.005 is found and then dropped, and
        // one at -0.02 stays.
        cb.m_closestDistanceThreshold = std::max(threshold, 0.0f);
        world.contactTest(const_cast<btCollisionObject*>(obj), cb);
        std::erase_if(contactsFound,
                      [threshold](const auto& c) { return !(c.second.distance <= threshold); });
        // Sorting moves the contacts, so the entries' contactSlot values are meaningless from here
        // on.
        std::sort(contactsFound.begin(), contactsFound.end(),
                  [](const auto& a, const auto& b) { return a.first->order < b.first->order; });
    }

    // A collider's nearest hit of the cast under way, kept in hitsFound.
    void NoteHit(Entry* e, uint64_t serial, float fraction, const Vector3& point, const Vector3& normal) {
        if (e->hitMark != serial) {
            e->hitMark = serial;
            e->hitSlot = hitsFound.size();
            hitsFound.push_back({e, fraction, point, normal});
        } else if (fraction < hitsFound[e->hitSlot].distance) {
            hitsFound[e->hitSlot] = {e, fraction, point, normal};
        }
    }

    struct RayCollector : btCollisionWorld::RayResultCallback {
        Impl* impl;
        const QueryFilter* filter;
        uint64_t serial = 0;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return impl->Accepts(EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)),
                                 *filter);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            Entry* e = EntryOf(r.m_collisionObject);
            if (!e) return m_closestHitFraction;
            btVector3 n = r.m_hitNormalLocal;
            // Some shapes report the normal in the object's own space. Only the rotation is
            // applied, because a direction must not pick up the object's position.
            if (!normalInWorldSpace) n = r.m_collisionObject->getWorldTransform().getBasis() * n;
            // The point is filled in from the fraction once the cast is over.
            impl->NoteHit(e, serial, static_cast<float>(r.m_hitFraction), Vector3(), Zv(n).Normalized());
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;  // keep looking: every collider is wanted
        }
    };

    struct SweepCollector : btCollisionWorld::ConvexResultCallback {
        Impl* impl;
        const QueryFilter* filter;
        uint64_t serial = 0;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return impl->Accepts(EntryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)),
                                 *filter);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            Entry* e = EntryOf(r.m_hitCollisionObject);
            if (!e) return m_closestHitFraction;
            btVector3 n = r.m_hitNormalLocal;
            if (!normalInWorldSpace) n = r.m_hitCollisionObject->getWorldTransform().getBasis() * n;
            // The point is stored as it comes, without a transform: despite the field's name
            // Bullet gives it in world space.
            impl->NoteHit(e, serial, static_cast<float>(r.m_hitFraction), Zv(r.m_hitPointLocal),
                          Zv(n).Normalized());
            return m_closestHitFraction;
        }
    };
};

// ---------------------------------------------------------------------------------------------------------

PhysicsWorld& PhysicsWorld::Get() {
    Runtime& rt = Runtime::Current();
    if (auto* w = rt.GetSystem<PhysicsWorld>()) return *w;
    return rt.AddSystem(std::make_unique<PhysicsWorld>());
}

PhysicsWorld* PhysicsWorld::TryGet() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->GetSystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    for (Impl::Entry* e : impl_->entries) {
        impl_->world.removeCollisionObject(&e->object);
        e->collider->transform()->UnlinkPoseWatch(e);
        e->collider->inWorld_ = false;
        e->present = e->added = false;
    }
    for (Impl::Entry* e : impl_->parked) {
        impl_->world.removeCollisionObject(&e->object);
        e->added = false;
    }
}

void detail::ColliderEntryDeleter::operator()(ColliderEntry* e) const {
    delete e;
}

void PhysicsWorld::Register(Collider* c) {
    if (c->inWorld_) return;
    // A collider keeps its entry while it is out of the world, so that coming back (a pooled object
    // respawned) builds nothing it had already.
    if (!c->entry_) {
        c->entry_.reset(new Impl::Entry());
        c->entry_->collider = c;
        c->entry_->handle = c;
        c->entry_->order = c->CreationOrder();
        c->entry_->object.setUserPointer(c->entry_.get());
    }
    Impl::Entry* e = c->entry_.get();
    e->syncList = &impl_->syncList;
    e->queued = e->poseChanged = e->changedSinceStep = false;
    e->wasTrigger = c->isTrigger;
    auto& entries = impl_->entries;
    auto pos = std::upper_bound(entries.begin(), entries.end(), e->order,
                                [](uint64_t order, const Impl::Entry* x) { return order < x->order; });
    entries.insert(pos, e);
    // Linked, then read: every later change of the pose reaches it.
    c->transform()->LinkPoseWatch(e);
    e->posed = false;
    impl_->SyncEntry(*e, true);
    impl_->MarkStepChange(*e);
    e->present = true;
    if (e->added) {
        std::erase(impl_->parked, e);
        impl_->world.updateSingleAabb(&e->object);  // back from where it was parked
    } else {
        impl_->world.addCollisionObject(&e->object);
    }
    e->added = true;
    c->inWorld_ = true;
}

void PhysicsWorld::Release(Collider* c) {
    Impl::Entry* e = c->entry_.get();
    if (!e || !e->added) return;
    impl_->world.removeCollisionObject(&e->object);
    std::erase(impl_->parked, e);
    e->added = false;
}

void PhysicsWorld::MarkChanged(Collider* c) {
    if (c->inWorld_) c->entry_->Queue();
}

namespace {
void SendTrigger(Collider* self, Collider* other, int kind) {
    GameObject* go = self->gameObject();
    if (!go || !go->HasTriggerHandlers() || !go->activeInHierarchy() || go->IsDestroying()) return;
    // Handlers may end other contacts at once (a deactivation), which comes back here: a list of its own.
    ScratchVector<Handle<Component>> targets;
    for (const auto& c : go->Components())
        if (c->HandlesTriggers()) targets->emplace_back(c.get());
    Handle<Collider> otherHandle(other);
    for (const auto& h : *targets) {
        Component* c = h.Get();
        Collider* o = otherHandle.Get();
        if (!c || !o || !c->isActiveAndEnabled()) continue;
        Guarded("trigger contact", [&] {
            if (kind == 0)
                c->OnTriggerEnter(o);
            else if (kind == 1)
                c->OnTriggerStay(o);
            else
                c->OnTriggerExit(o);
        });
    }
}
void SendPair(const Handle<Collider>& a, const Handle<Collider>& b, int kind) {
    if (Collider* ca = a.Get(); ca && b.Get()) SendTrigger(ca, b.Get(), kind);
    if (Collider* cb = b.Get(); cb && a.Get()) SendTrigger(cb, a.Get(), kind);
}
}  // namespace

void PhysicsWorld::Unregister(Collider* c, bool raiseExits) {
    if (!c->inWorld_) return;
    Impl::Entry* e = c->entry_.get();
    // Kept in Bullet's world, out of every query and contact, until it comes back or is destroyed. Its box
    // waits far below the world, each on a spot of its own: queries never reach them, and the broadphase
    // keeps them apart instead of piling them into one deep branch where the object was parked.
    e->present = false;
    impl_->parked.push_back(e);
    if (btBroadphaseProxy* proxy = e->object.getBroadphaseHandle()) {
        const auto spot = static_cast<float>(e->order % (1u << 20));
        const btVector3 lo(std::fmod(spot, 1024.0f) * 4.0f, -1.0e6f, std::floor(spot / 1024.0f) * 4.0f);
        impl_->broadphase.setAabb(proxy, lo, lo + btVector3(1, 1, 1), &impl_->dispatcher);
    }
    c->transform()->UnlinkPoseWatch(e);
    impl_->Forget(e);
    c->inWorld_ = false;
    const uint64_t order = e->order;
    ScratchVector<Impl::Pair> ended;
    std::erase_if(impl_->pairs, [&](const Impl::KeyedPair& p) {
        if (p.first.a != order && p.first.b != order) return false;
        ended->push_back(p.second);
        return true;
    });
    impl_->entries.erase(std::find(impl_->entries.begin(), impl_->entries.end(), e));
    // A trigger whose object is deactivated or destroyed ends its contacts now, while both colliders exist.
    if (raiseExits)
        for (const auto& p : *ended) SendPair(p.a, p.b, 2);
}

void PhysicsWorld::Sync() {
    impl_->SyncAll();
}

Bounds PhysicsWorld::BoundsOf(const Collider* c) {
    if (!c->inWorld_) return {};
    impl_->SyncAll();
    const Impl::Entry& e = *c->entry_;
    btVector3 lo, hi;
    e.shape->getAabb(e.object.getWorldTransform(), lo, hi);
    return Bounds::FromMinMax(Zv(lo), Zv(hi));
}

std::vector<Collider*> PhysicsWorld::Colliders() const {
    std::vector<Collider*> out;
    for (const auto& e : impl_->entries) out.push_back(e->collider);
    return out;
}

void PhysicsWorld::FixedStep() {
    Impl& w = *impl_;
    w.SyncAll();
    auto& now = w.stepPairs;
    now.clear();
    // A pair between two colliders that kept still holds; only the changed ones look for contacts again.
    for (const auto& kp : w.pairs)
        if (!kp.second.ea->changedSinceStep && !kp.second.eb->changedSinceStep) now.push_back(kp);
    // Nothing in here runs game code, so the step list holds still (its order does not matter: the pairs
    // are sorted below).
    for (Impl::Entry* e : w.stepList) {
        w.CollectNear(*e);
        for (Impl::Entry* other : w.stepNear) {
            const bool touching = (e->collider->isTrigger && w.Touching(*e, *other)) ||
                                  (other->collider->isTrigger && w.Touching(*other, *e));
            if (!touching) continue;
            Impl::PairKey key{std::min(e->order, other->order), std::max(e->order, other->order)};
            const bool eFirst = e->order < other->order;
            Impl::Entry* first = eFirst ? e : other;
            Impl::Entry* second = eFirst ? other : e;
            now.emplace_back(key, Impl::Pair{first->handle, second->handle, first, second});
        }
    }
    for (Impl::Entry* e : w.stepList) e->changedSinceStep = false;
    w.stepList.clear();
    // Two changed colliders touching each other report the pair twice; both reports name the same two.
    std::sort(now.begin(), now.end(), Impl::KeyLess);
    now.erase(
        std::unique(now.begin(), now.end(),
                    [](const auto& x, const auto& y) { return !(x.first < y.first || y.first < x.first); }),
        now.end());
    auto& enters = impl_->stepEnters;
    auto& stays = impl_->stepStays;
    auto& exits = impl_->stepExits;
    enters.clear();
    stays.clear();
    exits.clear();
    for (const auto& kp : now) (impl_->HasPair(kp.first) ? stays : enters).push_back(kp);
    for (const auto& kp : impl_->pairs)
        if (!std::binary_search(now.begin(), now.end(), kp, Impl::KeyLess)) exits.push_back(kp);
    // The old list becomes next step's scratch.
    impl_->pairs.swap(now);
    // Handlers may deactivate colliders: an ended pair leaves `pairs` (with its exit sent at once), so only
    // pairs still in progress get their enter or stay.
    for (const auto& [k, p] : exits) SendPair(p.a, p.b, 2);
    for (const auto& [k, p] : enters)
        if (impl_->HasPair(k)) SendPair(p.a, p.b, 0);
    for (const auto& [k, p] : stays)
        if (impl_->HasPair(k)) SendPair(p.a, p.b, 1);
}

std::vector<ShapeContact> PhysicsWorld::Contacts(const QueryShape& shape, const QueryFilter& filter,
                                                 float threshold) {
    std::vector<ShapeContact> out;
    Contacts(shape, filter, threshold, out);
    return out;
}

void PhysicsWorld::Contacts(const QueryShape& shape, const QueryFilter& filter, float threshold,
                            std::vector<ShapeContact>& out) {
    out.clear();
    impl_->SyncAll();
    Impl::TempShape temp;
    Impl::MakeShape(shape, temp);
    // The temporary object never joins the world; Bullet tests it against the registered ones, and
    // it may go away once the contacts are copied out.
    impl_->CollectContacts(&temp.object, filter, threshold, nullptr);
    for (const auto& [e, c] : impl_->contactsFound) out.push_back(c);
}

std::vector<RaycastHit> PhysicsWorld::Cast(const QueryShape& shape, const Vector3& direction,
                                           float maxDistance, const QueryFilter& filter, bool all,
                                           bool excludeStartOverlaps) {
    std::vector<RaycastHit> out;
    Cast(shape, direction, maxDistance, filter, all, excludeStartOverlaps, out);
    return out;
}

void PhysicsWorld::Cast(const QueryShape& shape, const Vector3& direction, float maxDistance,
                        const QueryFilter& filter, bool all, bool excludeStartOverlaps,
                        std::vector<RaycastHit>& out) {
    out.clear();
    const float len = direction.Magnitude();
    // Written as negated comparisons so that NaN fails too. A direction with no length or a
    // negative distance gives an empty result.
    if (!(len > 1e-6f) || !(maxDistance >= 0.0f) || std::isnan(maxDistance)) return;
    impl_->SyncAll();
    const Vector3 dir = direction / len;
    // An infinite distance, as Physics uses by default, has to become a real length: Bullet needs
    // an end point, and fractions are turned back into distances with it.
    const float dist = std::min(maxDistance, kMaxCastDistance);

    // CollectContacts below takes a serial of its own, so this one must be kept in a local. If the
    // cast gets 5, the overlap check gets 6, and the marks of the two never mix.
    const uint64_t serial = ++impl_->querySerial;
    if (excludeStartOverlaps) {
        Impl::TempShape temp;
        Impl::MakeShape(shape, temp);
        impl_->CollectContacts(&temp.object, filter, kStartOverlapTolerance, nullptr);
        // The marked colliders still take part in the cast and are removed from its hits
        // afterwards.
        for (const auto& [e, c] : impl_->contactsFound) e->skipMark = serial;
    }

    auto& found = impl_->hitsFound;
    found.clear();
    const btVector3 from = Bt(shape.center);
    const btVector3 to = Bt(shape.center + dir * dist);
    if (shape.kind == QueryShape::Kind::Point) {
        Impl::RayCollector cb;
        cb.impl = impl_.get();
        cb.filter = &filter;
        cb.serial = serial;
        impl_->world.rayTest(from, to, cb);
        for (auto& f : found) {
            // Bullet gives the hit as a fraction of the path: 0.25 of a 20 unit cast is a distance
            // of 5. The point on the ray follows from that.
            f.distance *= dist;
            f.point = shape.center + dir * f.distance;
        }
    } else {
        Impl::TempShape temp;
        Impl::MakeShape(shape, temp);
        Impl::SweepCollector cb;
        cb.impl = impl_.get();
        cb.filter = &filter;
        cb.serial = serial;
        const btQuaternion q = Bt(shape.rotation);
        // Both ends have the same rotation, so the shape slides without turning.
        impl_->world.convexSweepTest(temp.shape, btTransform(q, from), btTransform(q, to), cb, 0.0f);
        for (auto& f : found) f.distance *= dist;
    }
    // This must come before the nearest hit is chosen, or a collider overlapping the start could
    // win and hide the real first hit.
    std::erase_if(found, [serial](const Impl::Found& f) { return f.e->skipMark == serial; });
    // With all set, the distance is ignored and hits come in creation order. Otherwise the nearest
    // comes first, and creation order settles equal distances so that the result doesn't depend on
    // Bullet's order.
    std::sort(found.begin(), found.end(), [all](const Impl::Found& a, const Impl::Found& b) {
        if (!all && a.distance != b.distance) return a.distance < b.distance;
        return a.e->order < b.e->order;
    });
    if (!all && found.size() > 1) found.resize(1);
    for (const Impl::Found& f : found)
        out.push_back(RaycastHit{f.point, f.normal, f.distance, f.e->collider});
}

}  // namespace platform
