/*
 * Looks up each collider type by its string name in the component registry and checks that the
 * listed fields can be found on it.
 */
#include <gtest/gtest.h>

#include "platform/content/TypeRegistry.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace platform::testing {
namespace {

TEST(ColliderContent, CollidersAndTheCapsuleAreDeclarableByName) {
    struct Case {
        const char* type;
        std::vector<const char*> fields;
    };
    const Case cases[] = {
        {"BoxCollider", {"isTrigger", "navigationStatic", "center", "size"}},
        {"SphereCollider", {"isTrigger", "center", "radius"}},
        {"CapsuleCollider", {"center", "radius", "height", "direction"}},
        {"MeshCollider", {"vertices", "triangles"}},
        {"CharacterController", {"height", "radius", "center", "collisionMask"}},
    };
    for (const Case& c : cases) {
        // A missing type stops the test because info is dereferenced next, while a missing field
        // only records a failure, so one run reports every absent field of a type.
        const TypeInfo* info = TypeRegistry::Instance().Find(TypeKind::Component, c.type);
        ASSERT_NE(info, nullptr) << c.type;
        for (const char* f : c.fields) EXPECT_NE(info->FindField(f), nullptr) << c.type << "." << f;
    }
}

}  // namespace
}  // namespace platform::testing
