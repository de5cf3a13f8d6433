#pragma once
// Colliders: shapes in the collision world, attached to a scene object. A collider takes part in queries and
// trigger contacts while it is enabled and its object is active in the hierarchy; its layer is the object's
// layer, read at query time. Results that list several colliders come in creation order.
//
// The shape fields are plain public data so that content files can declare them; the world notices changes
// before the next query.

#include <cstdint>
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

class Collider : public Component {
  public:
    // A trigger reports contacts and is left out of solid sweeps; queries see it by their trigger rule.
    bool isTrigger = false;
    // Boxes and meshes flagged here are walkable geometry for the navigation mesh.
    bool navigationStatic = false;

    // Creation order of colliders; decides the order of query results.
    uint64_t CreationOrder() const { return order_; }
    // Registered in the collision world (enabled and active in the hierarchy).
    bool InWorld() const { return inWorld_; }
    // World-space bounds as the collision world last synced them (empty when not in the world).
    Bounds bounds() const;

    virtual ColliderShape Shape() const = 0;

    ~Collider() override;

  protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    uint64_t order_;
    bool inWorld_ = false;
};

}  // namespace platform
