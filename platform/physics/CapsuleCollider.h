/*
 * Copies the capsule fields unchanged into a ColliderShape and leaves upright false, so the axis
 * follows the object's rotation. Height 2 with radius 0.5 leaves a straight section of 2 - 2 * 0.5
 * = 1.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
  public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;  // including both caps
    int direction = 1;    // 0 X, 1 Y, 2 Z

    std::string TypeName() const override { return "CapsuleCollider"; }
    ColliderShape Shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Capsule;
        s.center = center;
        s.radius = radius;
        s.height = height;
        s.direction = direction;
        return s;
    }
};

}  // namespace platform
