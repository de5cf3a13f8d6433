/*
 * A sphere collider whose centre and radius are read into a new ColliderShape on each Shape()
 * call, so later field changes need another call.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
  public:
    ColliderField<Vector3> center{this, Vector3::Zero()};
    ColliderField<float> radius{this, 0.5f};

    std::string TypeName() const override { return "SphereCollider"; }
    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Sphere;
        s.center = center;
        s.radius = radius;
        return s;
    }
};

}  // namespace platform
