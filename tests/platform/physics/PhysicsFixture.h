/*
 * Each helper adds a collider, sets its shape through its fields and returns the pointer, which
 * tests compare with the collider a query reports.
 */
#pragma once
// A runtime with helpers that place colliders.

#include <string>

#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {

class PhysicsTest : public RuntimeTest {
  protected:
    // Position is the box's centre and size its full extent: x = 5 with width 1 has faces at 4.5
    // and 5.5. The new object has no parent or rotation set here.
    BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0,
                     bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        // Layer and position are set before the collider is added, so it joins an object already
        // in place.
        go->SetLayer(layer);
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    // A box on an object of the caller's.
    static BoxCollider* Box(GameObject* go, Vector3 size) {
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }
    SphereCollider* Sphere(const std::string& name, Vector3 position, float radius, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        auto* s = go->AddComponent<SphereCollider>();
        s->radius = radius;
        s->isTrigger = trigger;
        return s;
    }
};

}  // namespace platform::testing
