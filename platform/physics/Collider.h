#pragma once
// Colliders: shapes in the collision world, attached to a scene object. A collider takes part in queries and
// trigger contacts while it is enabled and its object is active in the hierarchy; its layer is the object's
// layer, read at query time. Results that list several colliders come in creation order.
//
// The shape fields are public so that content files can declare them. They read like plain values; a write
// tells the collision world, which re-reads the shape before its next query (ColliderField). A mesh is the
// exception: after editing its lists in place, say so (MeshCollider::MarkMeshChanged).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector3.h"

namespace platform {

// What the collision world needs to know about a collider's shape, in the collider's own space.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size;          // box
    float radius = 0.0f;   // sphere, capsule
    float height = 0.0f;   // capsule, including both caps
    int direction = 1;     // capsule axis: 0 X, 1 Y, 2 Z
    bool upright = false;  // ignores the object's rotation (the character capsule stays vertical)
    const std::vector<Vector3>* vertices = nullptr;  // mesh
    const std::vector<int>* triangles = nullptr;     // mesh, three indices per triangle
    uint64_t meshVersion = 0;
};

class Collider;
namespace detail {
struct ColliderEntry;  // the collision world's record of a collider (PhysicsWorld.cpp)
struct ColliderEntryDeleter {
    void operator()(ColliderEntry* e) const;
};
}  // namespace detail

// A field of a collider's shape: reads as its value (`c->radius * 2`, `c->size->x`), and a write marks the
// collider for the collision world's next sync. Fields of a collider are made with the collider as owner.
template <class T>
class ColliderField {
  public:
    ColliderField() = default;  // ownerless: a value that tells nobody (content checks decode into one)
    ColliderField(Collider* owner, T value) : value_(value), owner_(owner) {}
    ColliderField(const ColliderField&) = delete;
    // The value only: the owner stays the one it was made with.
    ColliderField& operator=(const ColliderField& other) {
        Set(other.value_);
        return *this;
    }
    ColliderField& operator=(const T& value) {
        Set(value);
        return *this;
    }
    template <class U>
    ColliderField& operator+=(const U& v) {
        Set(value_ + v);
        return *this;
    }
    template <class U>
    ColliderField& operator-=(const U& v) {
        Set(value_ - v);
        return *this;
    }
    template <class U>
    ColliderField& operator*=(const U& v) {
        Set(value_ * v);
        return *this;
    }
    template <class U>
    ColliderField& operator/=(const U& v) {
        Set(value_ / v);
        return *this;
    }

    operator const T&() const { return value_; }  // NOLINT: reads as the value on purpose
    const T& value() const { return value_; }
    const T* operator->() const { return &value_; }

  private:
    void Set(const T& value);
    T value_{};
    Collider* owner_ = nullptr;
};

class Collider : public Component {
  public:
    // A trigger reports contacts and is left out of solid sweeps; queries see it by their trigger rule.
    ColliderField<bool> isTrigger{this, false};
    // Boxes and meshes flagged here are walkable geometry for the navigation mesh.
    bool navigationStatic = false;

    // Creation order of colliders; decides the order of query results.
    uint64_t CreationOrder() const { return order_; }
    // Registered in the collision world (enabled and active in the hierarchy).
    bool InWorld() const { return inWorld_; }
    // World-space bounds as the collision world last synced them (empty when not in the world).
    Bounds bounds() const;

    virtual ColliderShape Shape() const = 0;
    // The shape (or trigger flag) changed: the collision world re-reads it before its next query. The
    // shape fields call it themselves.
    void MarkShapeChanged();

    ~Collider() override;

  protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    uint64_t order_;
    bool inWorld_ = false;
    // Made on its first registration and kept while it is out of the world.
    std::unique_ptr<detail::ColliderEntry, detail::ColliderEntryDeleter> entry_;
};

template <class T>
void ColliderField<T>::Set(const T& value) {
    value_ = value;
    if (owner_) owner_->MarkShapeChanged();
}

}  // namespace platform
