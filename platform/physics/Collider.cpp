#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

namespace {
uint64_t gNextColliderOrder = 1;
}

Collider::Collider() : order_(gNextColliderOrder++) {}

Collider::~Collider() {
    // Normally OnDisable has taken it out already; this covers a collider torn down with its runtime.
    if (inWorld_)
        if (auto* w = PhysicsWorld::TryGet()) w->Unregister(this, false);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Register(this);
}

void Collider::OnDisable() {
    if (auto* w = PhysicsWorld::TryGet()) w->Unregister(this, true);
}

Bounds Collider::bounds() const {
    if (!inWorld_) return {};
    return PhysicsWorld::Get().BoundsOf(this);
}

Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}

}  // namespace platform
