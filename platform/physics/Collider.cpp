/*
 * Ties a collider's life to the collision world and declares the collider types to the content
 * system. Enabling registers the collider, disabling takes it out, and a shape write in between
 * only marks it, so the world re-reads the shape later. The registrars at the end map content
 * field names to members, with FieldCodec routing each decoded shape value through the same
 * marking write.
 */
#include "platform/physics/Collider.h"

#include "platform/content/TypeRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/SphereCollider.h"

namespace platform {

namespace {
// Shared by all collider types and never rewound here, so a destroyed collider's number is not
// handed out again.
uint64_t gNextColliderOrder = 1;
}

Collider::Collider() : order_(gNextColliderOrder++) {}

Collider::~Collider() {
    // Normally OnDisable has taken it out already; this covers a collider torn down with its runtime.
    if (auto* w = PhysicsWorld::TryGet()) {
        if (inWorld_) w->Unregister(this, false);
        // Needed even when the collider has already left the world, because its entry_ outlives
        // being unregistered.
        w->Release(this);
    }
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Register(this);
}

void Collider::OnDisable() {
    // TryGet, not Get: the world may already be gone when a runtime is torn down.
    if (auto* w = PhysicsWorld::TryGet()) w->Unregister(this, true);
}

void Collider::MarkShapeChanged() {
    if (inWorld_)
        if (auto* w = PhysicsWorld::TryGet()) w->MarkChanged(this);
}

Bounds Collider::bounds() const {
    // Outside the world the result is a default Bounds, so check InWorld() before relying on it.
    if (!inWorld_) return {};
    return PhysicsWorld::Get().BoundsOf(this);
}

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

}  // namespace platform

// Content declares colliders by these names. Registered here, in the one file every collider type links.
namespace platform {

// A shape field reads from content as its value.
template <class T>
struct FieldCodec<ColliderField<T>> {
    static void Decode(const nlohmann::json& value, ColliderField<T>& out, ReadContext& ctx) {
        // ColliderField gives out no mutable reference, so the value is decoded into a plain T and
        // then assigned, which marks the owner if there is one.
        T read{};
        FieldCodec<T>::Decode(value, read, ctx);
        out = read;
    }
    // The wrapped values are plain numbers, flags and vectors, so there is nothing to remap.
    static void Remap(ColliderField<T>&, const RemapContext&) {}
};

namespace {
// Adds the fields every collider shares and returns the builder, so each registration can chain
// its own after them.
template <class T>
TypeBuilder<T> ColliderFields(TypeBuilder<T> b) {
    return b.Field("isTrigger", &Collider::isTrigger).Field("navigationStatic", &Collider::navigationStatic);
}
}  // namespace
ZOV_CONTENT_REGISTRAR(BoxCollider) =
    ColliderFields(TypeRegistry::Instance().Component<BoxCollider>("BoxCollider"))
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
ZOV_CONTENT_REGISTRAR(SphereCollider) =
    ColliderFields(TypeRegistry::Instance().Component<SphereCollider>("SphereCollider"))
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
ZOV_CONTENT_REGISTRAR(CapsuleCollider) =
    ColliderFields(TypeRegistry::Instance().Component<CapsuleCollider>("CapsuleCollider"))
        .Field("center", &CapsuleCollider::center)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
// Both lists are plain vectors, so filling them marks nothing and leaves the mesh version as it
// was.
ZOV_CONTENT_REGISTRAR(MeshCollider) =
    ColliderFields(TypeRegistry::Instance().Component<MeshCollider>("MeshCollider"))
        .Field("vertices", &MeshCollider::vertices)
        .Field("triangles", &MeshCollider::triangles);
ZOV_CONTENT_REGISTRAR(CharacterController) =
    ColliderFields(TypeRegistry::Instance().Component<CharacterController>("CharacterController"))
        .Field("height", &CharacterController::height)
        .Field("radius", &CharacterController::radius)
        .Field("center", &CharacterController::center)
        .Field("collisionMask", &CharacterController::collisionMask);
}  // namespace platform
