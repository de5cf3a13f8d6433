#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace platform::testing {
namespace {

class CharacterCapsule : public PhysicsTest {
  protected:
    // Sets no dimensions, so the expected numbers rest on the defaults: half height 1 (resting at
    // y = 1 on a floor at 0) and radius 0.5 (stopping at x = 4 before a face at 4.5).
    CharacterController* Character(Vector3 position) {
        GameObject* go = GameObject::Create("Player");
        go->transform()->SetPosition(position);
        return go->AddComponent<CharacterController>();
    }
    // How deep the capsule sits in any solid collider (0 when clear).
    static float Penetration(CharacterController* cc) {
        Vector3 bottom, top;
        float r = 0;
        cc->WorldCapsule(bottom, top, r);
        // The controller is itself a collider that queries can hit, so it is passed to the filter
        // to keep it out of its own result.
        QueryFilter f{Physics::kAllLayers, false, cc};
        // Overlaps have negative distances: contacts of -0.2 and -0.05 leave -0.2 here, returned
        // as 0.2.
        float deepest = 0;
        for (const ShapeContact& c :
             PhysicsWorld::Get().Contacts(QueryShape::Capsule(bottom, top, r), f, 0.0f))
            deepest = std::min(deepest, c.distance);
        return -deepest;
    }
    // Centre -0.5 and height 1 put the top face at y = 0.
    BoxCollider* floor = Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
};

TEST_F(CharacterCapsule, FallsOntoTheFloorAndIsGrounded) {
    auto* cc = Character({0, 3, 0});
    EXPECT_FALSE(cc->isGrounded());
    cc->Move({0, -10, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(cc->transform()->position().y, 1.0f + CharacterController::kSkinWidth, 2e-3f);
    // Walking on it: not blocked, and not grounded without a downward move.
    cc->Move({2, 0, 0});
    EXPECT_NEAR(cc->transform()->position().x, 2.0f, 1e-4f);
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_TRUE(HasFlag(cc->Move({0, -0.1f, 0}), CollisionFlags::Below));
}

TEST_F(CharacterCapsule, SlidingAlongAWallKeepsTheTangentialMotion) {
    Box("Wall", {5, 2, 0}, {1, 4, 40});  // face at x = 4.5
    // At y = 1.1 the capsule's bottom is 0.1 above the floor, so only the wall affects the move.
    auto* cc = Character({0, 1.1f, 0});
    const CollisionFlags flags = cc->Move({10, 0, 3});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    const Vector3 p = cc->transform()->position();
    EXPECT_NEAR(p.x, 4.0f - CharacterController::kSkinWidth, 3e-3f);
    EXPECT_NEAR(p.z, 3.0f, 1e-3f);
    EXPECT_NEAR(p.y, 1.1f, 1e-4f);
    // Pressing straight into it does not move it, sliding along it does.
    cc->Move({1, 0, 0});
    EXPECT_NEAR(cc->transform()->position().x, p.x, 2e-3f);
    cc->Move({1, 0, -2});
    EXPECT_NEAR(cc->transform()->position().z, 1.0f, 1e-3f);
}

TEST_F(CharacterCapsule, StartingInsideABoxIsPushedOut) {
    Box("Crate", {0.8f, 1, 0}, {1, 2, 1});  // spans x 0.3..1.3, overlapping the capsule by 0.2
    auto* cc = Character({0, 1.1f, 0});
    // A zero move still resolves overlap: the side at x = 0.5 must retreat to the crate's face at
    // 0.3, so the centre ends near -0.2.
    cc->Move(Vector3::Zero());
    EXPECT_EQ(Penetration(cc), 0.0f);
    EXPECT_LT(cc->transform()->position().x, -0.19f);
}

TEST_F(CharacterCapsule, DisabledCapsuleIsAbsentAndCanBePlacedDirectly) {
    auto* cc = Character({0, 1.1f, 0});
    RaycastHit hit;
    // The ray meets the capsule's top at y = 2.1 before the floor at 0; once the capsule is
    // disabled, the same ray reaches the floor.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider, cc);
    cc->SetEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider, floor);
    EXPECT_EQ(cc->Move({5, 0, 0}), CollisionFlags::None);
    EXPECT_EQ(cc->transform()->position().x, 0.0f);
    cc->transform()->SetPosition({7, 1.1f, 7});
    cc->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast({7, 5, 7}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider, cc);
}

TEST_F(CharacterCapsule, NeverEndsInsideABoxAfterRandomMovesInAClosedRoom) {
    // A 10 x 10 room with a ceiling and a few obstacles, some rotated.
    Box("North", {0, 2, 5.5f}, {12, 6, 1});
    Box("South", {0, 2, -5.5f}, {12, 6, 1});
    Box("East", {5.5f, 2, 0}, {1, 6, 12});
    Box("West", {-5.5f, 2, 0}, {1, 6, 12});
    // The underside is at y = 4, and the walls' inner faces are at 5 and -5.
    Box("Ceiling", {0, 4.5f, 0}, {12, 1, 12});
    Box("Pillar", {2, 1, 2}, {1, 2, 1});
    Box("Step", {-2, 0.2f, -2}, {2, 0.4f, 2});
    Box("Tilted", {-2, 1, 3}, {2, 2, 0.5f})->transform()->SetEulerAngles({0, 30, 0});
    Sphere("Rock", {3, 0.5f, -3}, 0.8f);
    auto* cc = Character({0, 1.1f, 0});
    // A fixed seed repeats the same moves, so a reported move number can be reproduced.
    Random::Seed(99);
    for (int i = 0; i < 1000; ++i) {
        const Vector3 delta{Random::Range(-3.0f, 3.0f), Random::Range(-2.0f, 2.0f),
                            Random::Range(-3.0f, 3.0f)};
        cc->Move(delta);
        const Vector3 p = cc->transform()->position();
        ASSERT_LT(Penetration(cc), 1e-3f) << "move " << i;
        // The centre should stay about 0.5 inside the walls, so reaching 5 means the capsule has
        // passed into one.
        ASSERT_TRUE(p.x > -5 && p.x < 5 && p.z > -5 && p.z < 5 && p.y > 0.5f && p.y < 3.5f)
            << "move " << i << " left the room at " << p.x << "," << p.y << "," << p.z;
    }
}

TEST_F(CharacterCapsule, ABodyWalkingIntoItAgainstAWallNeverPushesItThroughTheWall) {
    // A thin wall with its face at z = 0.5 and the capsule (the player's size) standing against it; a bigger
    // character's capsule, moved by its agent rather than by a slide, comes into it from the open side.
    // Each row is how far apart their axes are: overlapping a little, deeply, nearly on top of each other.
    Box("Wall", {0, 2.5f, 0.75f}, {8, 5, 0.5f});
    for (const float apart : {0.9f, 0.55f, 0.3f, 0.05f}) {
        SCOPED_TRACE(apart);
        auto* cc = Character({0, 0, 0.5f - 0.4f - CharacterController::kSkinWidth});
        cc->radius = 0.4f;
        cc->height = 1.8f;
        cc->center = Vector3(0, 0.9f, 0);
        GameObject* other = GameObject::Create("Other");
        other->transform()->SetPosition({0, 0, cc->transform()->position().z - apart});
        auto* body = other->AddComponent<CapsuleCollider>();
        body->radius = 0.6f;
        body->height = 2.6f;
        body->center = Vector3(0, 1.3f, 0);
        for (int frame = 0; frame < 3; ++frame) {
            cc->Move({0, -0.1f, 0});
            EXPECT_LT(cc->transform()->position().z, 0.5f) << "frame " << frame;
        }
        // Still free to walk off along the wall, out of the other one.
        for (int frame = 0; frame < 10; ++frame) cc->Move({0.2f, -0.1f, 0});
        EXPECT_GT(cc->transform()->position().x, 1.9f);
        EXPECT_LT(cc->transform()->position().z, 0.5f);
        Destroy(other);
        Destroy(cc->gameObject());
        rt.Step();
    }
}

}  // namespace
}  // namespace platform::testing
