/*
 * Describes a capsule along a chosen local axis, copied field by field into the record the
 * collision world reads.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
  public:
    ColliderField<Vector3> center{this, Vector3::Zero()};
    ColliderField<float> radius{this, 0.5f};
    ColliderField<float> height{this, 2.0f};  // including both caps
    ColliderField<int> direction{this, 1};    // 0 X, 1 Y, 2 Z

    std::string TypeName() const override { return "CapsuleCollider"; }
    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        // upright stays false, unlike in CharacterController::Shape, so this capsule tilts with
        // its object.
        s.direction = direction;
        return s;
    }
};

}  // namespace platform
