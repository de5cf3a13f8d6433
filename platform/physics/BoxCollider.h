/*
 * Describes a box to the collision world: writing either field marks the collider changed, and
 * Shape() then hands over a fresh copy of both.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
  public:
    ColliderField<Vector3> center{this, Vector3::Zero()};
    ColliderField<Vector3> size{this, Vector3::One()};

    std::string TypeName() const override { return "BoxCollider"; }
    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box;
        s.center = center;
        s.size = size;
        return s;
    }
};

}  // namespace platform
