/*
 * Checks the Physics queries (rays, sphere and capsule sweeps, overlaps) against simple shapes
 * with faces at round coordinates, so expected distances can be worked out by hand. Tests on
 * CastFixture share a floor, a wall and a trigger, built anew for each test; those on PhysicsTest
 * place no floor, so a miss there means the collider under test was not seen. Several tests query,
 * change something and query again with no frame stepped between: the second answer must already
 * show the change, and the first query ensures the collider had been read in its old state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/content/Instantiate.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace platform::testing {
namespace {

// Floor top at y = 0, a wall whose near face is at x = 4.5, a trigger box spanning z 2..4 at head height.
class CastFixture : public PhysicsTest {
  protected:
    // Members are built in declaration order, so these three come before any collider a test adds.
    // The floor reaches x and z from -10 to 10; a ray beyond that has nothing under it.
    BoxCollider* floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    // Layer 8 sets the wall apart from the floor and trigger on layer 0, so the mask 1 << 8 picks
    // it alone.
    BoxCollider* wall = Box("Wall", {5, 2, 0}, {1, 4, 20}, 8);
    BoxCollider* trigger = Box("Trigger", {0, 1, 3}, {2, 2, 2}, 0, true);
};

TEST_F(CastFixture, RayHitsFloorWithPointNormalAndDistance) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider, floor);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(hit.transform(), floor->transform());
    // The floor is 5 away, so a limit of 4.9 ends the ray just short of it.
    EXPECT_FALSE(Physics::Raycast({1, 5, 1}, Vector3::Down(), hit, 4.9f));
    // A zero direction gives no ray to follow and must come back as a plain miss.
    EXPECT_FALSE(Physics::Raycast({1, 5, 1}, Vector3::Zero(), hit));
}

// The ray runs along z at x = 0, y = 1, above the floor and clear of the wall, so the trigger is
// the one thing it can meet. Its near face is at z = 2 and the ray starts at z = -5, hence the
// distance 7.
TEST_F(CastFixture, TriggerRuleDecidesWhetherRaysSeeTriggers) {
    struct Case {
        QueryTriggerInteraction rule;
        bool globalHitsTriggers;
        bool seesTrigger;
    };
    // The first two rows set the global switch against the explicit rule to show that the rule
    // wins; the last two show UseGlobal following the switch.
    const Case cases[] = {
        {QueryTriggerInteraction::Ignore, true, false},
        {QueryTriggerInteraction::Collide, false, true},
        {QueryTriggerInteraction::UseGlobal, true, true},
        {QueryTriggerInteraction::UseGlobal, false, false},
    };
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.globalHitsTriggers);
        RaycastHit hit;
        const bool any =
            Physics::Raycast({0, 1, -5}, Vector3::Forward(), hit, 20, Physics::kDefaultRaycastLayers, c.rule);
        EXPECT_EQ(any, c.seesTrigger) << static_cast<int>(c.rule) << " global " << c.globalHitsTriggers;
        if (any) {
            EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
        }
    }
}

TEST_F(CastFixture, SphereCastStartingOnTheFloorIgnoresIt) {
    RaycastHit hit;
    // Resting exactly on the floor: moving up or along it reports nothing from the floor.
    EXPECT_FALSE(Physics::SphereCast({-5, 0.5f, -5}, 0.5f, Vector3::Up(), hit, 3));
    // Distances are how far the sphere's centre travels: from x = -5 to the face at 4.5 is 9.5,
    // less the radius 0.5 gives 9. The path at z = 0 stays clear of the trigger, which begins at z
    // = 2.
    ASSERT_TRUE(Physics::SphereCast({-5, 0.5f, 0}, 0.5f, Vector3::Right(), hit, 20));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.distance, 9.0f, 0.01f);
    // From above it is hit as usual.
    ASSERT_TRUE(Physics::SphereCast({-5, 3, -5}, 0.5f, Vector3::Down(), hit, 10));
    EXPECT_EQ(hit.collider, floor);
    // The centre stops one radius above the floor, so it travels from y = 3 to y = 0.5.
    EXPECT_NEAR(hit.distance, 2.5f, 0.01f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 0.01f);
}

TEST_F(CastFixture, CapsuleCastTowardWallReportsGapMinusRadius) {
    RaycastHit hit;
    // Capsule axis 3 units from the wall face.
    ASSERT_TRUE(Physics::CapsuleCast({1.5f, 1, 0}, {1.5f, 2, 0}, 0.5f, Vector3::Right(), hit, 10));
    EXPECT_EQ(hit.collider, wall);
    // The distance is the gap less the radius, 3 - 0.5 = 2.5, while the hit point lies on the wall
    // face itself at x = 4.5. A limit of 2.4 therefore misses.
    EXPECT_NEAR(hit.distance, 2.5f, 0.01f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 0.01f);
    EXPECT_NEAR(hit.point.x, 4.5f, 0.01f);
    EXPECT_FALSE(Physics::CapsuleCast({1.5f, 1, 0}, {1.5f, 2, 0}, 0.5f, Vector3::Right(), hit, 2.4f));
}

TEST_F(CastFixture, MasksExcludeLayers) {
    Box("IgnoreRaycast", {-5, 2, 0}, {1, 4, 4}, Physics::kIgnoreRaycastLayer);
    RaycastHit hit;
    // At height 2 the ray passes over the floor, so leaving out the wall's layer leaves nothing to
    // hit.
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, Vector3::Right(), hit, 10, ~(1 << 8)));
    ASSERT_TRUE(Physics::Raycast({0, 2, 0}, Vector3::Right(), hit, 10, 1 << 8));
    EXPECT_EQ(hit.collider, wall);
    // The default mask skips the ignore-raycast layer; an explicit mask reaches it.
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, Vector3::Left(), hit, 10));
    EXPECT_TRUE(Physics::Raycast({0, 2, 0}, Vector3::Left(), hit, 10, 1 << Physics::kIgnoreRaycastLayer));
    // Overlap queries apply the same default mask: the sphere sits in the middle of the box and
    // still reports nothing.
    EXPECT_TRUE(Physics::OverlapSphere({-5, 2, 0}, 0.5f).empty());
    // A changed object layer is seen by the next query.
    wall->gameObject()->SetLayer(3);
    // The wall has not moved but is now on layer 3, so the mask for layer 8 no longer selects it.
    EXPECT_FALSE(Physics::Raycast({0, 2, 0}, Vector3::Right(), hit, 10, 1 << 8));
}

// The three boxes float at y = 6, z = -6, clear of the fixture's colliders, so the lists hold
// nothing else. Creation order is c, a, b while order along x is a, b, c, which tells the two
// apart.
TEST_F(CastFixture, ResultsComeInCreationOrder) {
    // Created far-to-near along +x and out of spatial order.
    auto* c = Box("C", {2, 6, -6}, {1, 1, 1});
    auto* a = Box("A", {-2, 6, -6}, {1, 1, 1});
    auto* b = Box("B", {0, 6, -6}, {1, 1, 1});
    const std::vector<Collider*> expected{c, a, b};
    EXPECT_EQ(Physics::OverlapBox({0, 6, -6}, {3, 0.4f, 0.4f}), expected);
    // The outer boxes' near faces are at x = -1.5 and 1.5, within the radius of 2.2.
    EXPECT_EQ(Physics::OverlapSphere({0, 6, -6}, 2.2f), expected);
    EXPECT_EQ(Physics::OverlapCapsule({-3, 6, -6}, {3, 6, -6}, 0.2f), expected);
    // Into a kept list: what it held before is gone.
    std::vector<Collider*> kept{b, b, b, b};
    // The list starts with four stale entries, so a query that appended or overwrote only the
    // front would not equal the expected three.
    Physics::OverlapCapsule({-3, 6, -6}, {3, 6, -6}, 0.2f, kept);
    EXPECT_EQ(kept, expected);
    // Leaving and re-entering the world keeps a collider's place.
    c->SetEnabled(false);
    EXPECT_EQ(Physics::OverlapSphere({0, 6, -6}, 2.2f), (std::vector<Collider*>{a, b}));
    c->SetEnabled(true);
    EXPECT_EQ(Physics::OverlapSphere({0, 6, -6}, 2.2f), expected);

    // From x = -5 the ray meets a at distance 2.5, b at 4.5 and c at 6.5, yet c comes first in the
    // list. Callers that want the closest hit can't take the first element.
    auto hits = Physics::RaycastAll({-5, 6, -6}, Vector3::Right(), 20);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, c);
    EXPECT_EQ(hits[1].collider, a);
    EXPECT_EQ(hits[2].collider, b);
    // The single-hit form does choose by distance, so it returns a and not c, the first created.
    RaycastHit nearest;
    ASSERT_TRUE(Physics::Raycast({-5, 6, -6}, Vector3::Right(), nearest, 20));
    EXPECT_EQ(nearest.collider, a);
    auto sweeps = Physics::SphereCastAll({-5, 6, -6}, 0.2f, Vector3::Right(), 20);
    ASSERT_EQ(sweeps.size(), 3u);
    EXPECT_EQ(sweeps[0].collider, c);
    // A capsule cast into a kept list: the same hits, what the list held before gone.
    std::vector<RaycastHit> keptHits(5);
    // Five old entries must shrink to three hits; the overload that returns a new list serves as
    // the reference.
    Physics::CapsuleCastAll({-5, 5.8f, -6}, {-5, 6.2f, -6}, 0.2f, Vector3::Right(), keptHits, 20);
    const auto fresh = Physics::CapsuleCastAll({-5, 5.8f, -6}, {-5, 6.2f, -6}, 0.2f, Vector3::Right(), 20);
    ASSERT_EQ(keptHits.size(), 3u);
    for (size_t i = 0; i < fresh.size(); ++i) {
        EXPECT_EQ(keptHits[i].collider, fresh[i].collider);
        EXPECT_FLOAT_EQ(keptHits[i].distance, fresh[i].distance);
    }
    // All three boxes lie to the right of the start, so casting left finds nothing, and the list
    // must be emptied rather than left with the previous hits.
    Physics::CapsuleCastAll({-5, 5.8f, -6}, {-5, 6.2f, -6}, 0.2f, Vector3::Left(), keptHits, 20);
    EXPECT_TRUE(keptHits.empty());
}

TEST_F(CastFixture, PosesChangedThisFrameAreSeenByTheNextQuery) {
    GameObject* parent = GameObject::Create("Parent");
    auto* box = Box("Moved", {0, 10, 0}, {1, 1, 1});
    // The parent is still at the origin, so attaching the box leaves it at y = 10.
    box->transform()->SetParent(parent->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider, box);
    parent->transform()->SetPosition({30, 0, 0});  // moves the child with it
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider, floor);
    // x = 30 is past the floor's edge, so only the moved box can answer.
    ASSERT_TRUE(Physics::Raycast({30, 20, 0}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider, box);
    // Scale and size edits are seen too.
    box->size = {1, 4, 1};
    ASSERT_TRUE(Physics::Raycast({30, 20, 0}, Vector3::Down(), hit));
    // Height 4 around the centre y = 10 puts the top at 12.
    EXPECT_NEAR(hit.point.y, 12.0f, 1e-3f);
    // The parent's scale stretches the child's offset as well as its size: the centre goes from 10
    // to 20 and the half height from 2 to 4, so the top is at 24.
    parent->transform()->SetLocalScale({1, 2, 1});
    // The box now spans y 16 to 24. A ray from y = 20 would start inside and ignore it, so this
    // one starts at 40.
    ASSERT_TRUE(Physics::Raycast({30, 40, 0}, Vector3::Down(), hit));
    EXPECT_NEAR(hit.point.y, 24.0f, 1e-3f);
}

// Only colliders whose pose changed since the last query are re-synced; a change high in a hierarchy must
// still reach a collider deep below it, whatever was read (and so recomputed) in between.
TEST_F(CastFixture, MovesHighInAHierarchyReachDeepColliders) {
    GameObject* root = GameObject::Create("Root");
    GameObject* mid = GameObject::Create("Mid");
    GameObject* other = GameObject::Create("Other");
    mid->transform()->SetParent(root->transform());
    auto* box = Box("Deep", {0, 10, 0}, {1, 1, 1});
    // Root and mid are both at the origin here, so the box keeps its place and its local position
    // is (0, 10, 0).
    box->transform()->SetParent(mid->transform());
    other->transform()->SetPosition({0, 0, 6});
    struct Step {
        const char* what;
        std::function<void()> change;
        Vector3 top;  // where the box's top now is
    };
    // The rows run in order on the same objects and build on each other, so moving, adding or
    // removing one changes the expected top of those after it.
    const Step steps[] = {
        {"root moved",
         [&] {
             root->transform()->SetPosition({10, 0, 0});
         },
         {10, 10.5f, 0}},
        {"root moved, mid read, root moved again",
         [&] {
             root->transform()->SetPosition({20, 0, 0});
             (void)mid->transform()->position();
             // Reading mid brings it up to date but not the box below it; this second move must
             // still get through to the box.
             root->transform()->SetPosition({30, 0, 0});
         },
         {30, 10.5f, 0}},
        {"mid moved, box read, root moved",
         [&] {
             mid->transform()->SetLocalPosition({5, 0, 0});
             (void)box->transform()->position();
             // Mid's local offset of 5 adds to root's 40, giving x = 45.
             root->transform()->SetPosition({40, 0, 0});
         },
         {45, 10.5f, 0}},
        {"root scaled and moved",
         [&] {
             // Doubling y takes the box's centre from 10 to 20 and its half height from 0.5 to 1,
             // so the top is at 21.
             root->transform()->SetLocalScale({1, 2, 1});
             root->transform()->SetPosition({50, 0, 0});
         },
         {55, 21.0f, 0}},
        {"root moved twice, nothing read between",
         [&] {
             root->transform()->SetPosition({60, 0, 0});
             root->transform()->SetPosition({70, 0, 0});
         },
         {75, 21.0f, 0}},
        {"the same pose written again",
         [&] {
             root->transform()->SetPosition({70, 0, 0});
             root->transform()->SetLocalScale({1, 2, 1});
         },
         {75, 21.0f, 0}},
        {"root moved, then mid re-parented under it",
         [&] {
             root->transform()->SetPosition({80, 0, 0});
             mid->transform()->SetParent(nullptr, false);
             // With false as the second argument mid keeps its local offset of 5 rather than its
             // world place, so it lands at 80 + 5 = 85.
             mid->transform()->SetParent(root->transform(), false);
         },
         {85, 21.0f, 0}},
        {"mid re-parented", [&] { mid->transform()->SetParent(other->transform(), false); }, {5, 10.5f, 6}},
        {"nothing moved", [] {}, {5, 10.5f, 6}},
        {"another object moved",
         [&] {
             // Root stopped being an ancestor of the box in the re-parenting row, so this move
             // must leave the box where it is.
             root->transform()->SetPosition({-50, 0, 0});
         },
         {5, 10.5f, 6}},
        {"new parent turned",
         [&] {
             // A half turn about y carries the box's local offset from x = 5 to x = -5; z stays at
             // 6 because the box has no offset along z.
             other->transform()->SetEulerAngles({0, 180, 0});
         },
         {-5, 10.5f, 6}},
    };
    Vector3 before{0, 10.5f, 0};
    for (const Step& step : steps) {
        step.change();
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(step.top + Vector3{0, 30, 0}, Vector3::Down(), hit)) << step.what;
        EXPECT_EQ(hit.collider, box) << step.what;
        EXPECT_NEAR(hit.point.y, step.top.y, 1e-3f) << step.what;
        // When a row leaves the top in place, the box is rightly still there, so the old place is
        // checked only after a real move. Hitting the floor or wall there is fine; hitting the box
        // is not.
        if (!(before == step.top) && Physics::Raycast(before + Vector3{0, 30, 0}, Vector3::Down(), hit)) {
            EXPECT_NE(hit.collider, box) << step.what << ": still seen at the old place";
        }
        before = step.top;
    }
}

// The ray at x = 1, z = 1 passes beside the trigger, so with the floor absent there is nothing
// left to hit.
TEST_F(CastFixture, InactiveOrDisabledCollidersAreAbsent) {
    RaycastHit hit;
    floor->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({1, 5, 1}, Vector3::Down(), hit));
    floor->SetEnabled(true);
    floor->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({1, 5, 1}, Vector3::Down(), hit));
    floor->gameObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({1, 5, 1}, Vector3::Down(), hit));
    Destroy(floor->gameObject());
    // Destruction is deferred to the end of the frame, so a frame has to run before the floor is
    // gone.
    rt.Step();
    EXPECT_FALSE(Physics::Raycast({1, 5, 1}, Vector3::Down(), hit));
}

TEST_F(CastFixture, RayStartingInsideABoxIgnoresIt) {
    RaycastHit hit;
    // The start is the wall's centre. The wall is skipped and the ray goes on to the floor, whose
    // top lies level with the wall's bottom.
    ASSERT_TRUE(Physics::Raycast({5, 2, 0}, Vector3::Down(), hit, 10));
    EXPECT_EQ(hit.collider, floor);
}

TEST_F(PhysicsTest, MeshColliderIsHitAndBadIndicesAreDropped) {
    GameObject* go = GameObject::Create("Ramp");
    auto* mesh = go->AddComponent<MeshCollider>();
    // The first six indices make a flat square from two triangles. The last two triangles use
    // index 99, past the four vertices, and -1; they must be dropped without losing the valid
    // ones.
    mesh->SetMesh({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, {0, 1, 2, 0, 2, 3, 0, 2, 99, -1, 0, 1});
    go->transform()->SetPosition({0, 2, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.5f, 5, 0.2f}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider, mesh);
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    ASSERT_TRUE(Physics::SphereCast({0.5f, 5, 0.2f}, 0.25f, Vector3::Down(), hit));
    EXPECT_NEAR(hit.distance, 2.75f, 0.01f);
    // The point lies on the diagonal the two triangles share, yet the collider is listed once.
    EXPECT_EQ(Physics::OverlapSphere({0, 2, 0}, 0.1f), std::vector<Collider*>{mesh});
    mesh->SetMesh({}, {});
    EXPECT_FALSE(Physics::Raycast({0.5f, 5, 0.2f}, Vector3::Down(), hit));
}

// A query re-reads only the colliders that changed: an edit of a shape field on a collider that did not
// move must still reach the next query, whatever the collider's type.
TEST_F(PhysicsTest, ShapeEditsAreSeenByTheNextQueryWithNothingMoved) {
    struct Edit {
        const char* what;
        std::function<Collider*(GameObject*)> make;  // a collider whose top is at y = 1
        std::function<void(Collider*)> edit;
        float top;  // after the edit
    };
    // Declared before the table because the mesh row captures it by reference and reads it later,
    // in the loop.
    const auto flatSquare = std::vector<Vector3>{{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}};
    const Edit edits[] = {
        {"box size",
         [](GameObject* g) {
             return Box(g, {1, 2, 1});
         },
         [](Collider* c) {
             static_cast<BoxCollider*>(c)->size = {1, 6, 1};
         },
         3.0f},
        {"box size scaled in place",
         [](GameObject* g) {
             return Box(g, {1, 2, 1});
         },
         [](Collider* c) { static_cast<BoxCollider*>(c)->size *= 2.0f; }, 2.0f},
        {"box centre",
         [](GameObject* g) {
             return Box(g, {1, 2, 1});
         },
         [](Collider* c) {
             static_cast<BoxCollider*>(c)->center = {0, 2, 0};
         },
         3.0f},
        {"sphere radius",
         [](GameObject* g) {
             auto* s = g->AddComponent<SphereCollider>();
             s->radius = 1.0f;
             return s;
         },
         [](Collider* c) { static_cast<SphereCollider*>(c)->radius = 2.5f; }, 2.5f},
        {"capsule height",
         [](GameObject* g) {
             auto* k = g->AddComponent<CapsuleCollider>();
             k->radius = 0.5f;
             k->height = 2.0f;
             // Height counts the rounded ends, so 2 gives a top at y = 1 and 5 gives 2.5.
             return k;
         },
         [](Collider* c) { static_cast<CapsuleCollider*>(c)->height = 5.0f; }, 2.5f},
        {"capsule turned to lie along x",
         [](GameObject* g) {
             auto* k = g->AddComponent<CapsuleCollider>();
             k->radius = 0.5f;
             k->height = 2.0f;
             return k;
         },
         [](Collider* c) { static_cast<CapsuleCollider*>(c)->direction = 0; }, 0.5f},
        {"character capsule raised",
         [](GameObject* g) {
             auto* k = g->AddComponent<CharacterController>();
             k->radius = 0.5f;
             k->height = 2.0f;
             return k;
         },
         [](Collider* c) {
             static_cast<CharacterController*>(c)->center = {0, 1.5f, 0};
         },
         2.5f},
        {"mesh edited in place and marked",
         [&](GameObject* g) {
             auto* m = g->AddComponent<MeshCollider>();
             m->SetMesh(flatSquare, {0, 1, 2, 0, 2, 3});
             return m;
         },
         [](Collider* c) {
             auto* m = static_cast<MeshCollider*>(c);
             // The vertices are written directly rather than through SetMesh, so the collider is
             // marked once the last one is done.
             for (Vector3& v : m->vertices) v.y = 4.0f;
             m->MarkMeshChanged();
         },
         4.0f},
    };
    float x = 0.0f;
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        // Earlier colliders stay in the world, so each row gets its own column 10 units along x,
        // wider than any of the shapes.
        x += 10.0f;
        GameObject* go = GameObject::Create(e.what);
        go->transform()->SetPosition({x, 0, 0});
        Collider* c = e.make(go);
        RaycastHit hit;
        // This query reads the collider in its first shape; without it the query after the edit
        // would be a first read and would prove nothing about noticing changes.
        ASSERT_TRUE(Physics::Raycast({x, 20, 0}, Vector3::Down(), hit));
        ASSERT_EQ(hit.collider, c);
        ASSERT_NEAR(hit.point.y, 1.0f, 1e-3f);
        e.edit(c);
        ASSERT_TRUE(Physics::Raycast({x, 20, 0}, Vector3::Down(), hit));
        EXPECT_EQ(hit.collider, c);
        EXPECT_NEAR(hit.point.y, e.top, 1e-3f);
    }
}

// A collider out of the world keeps what it was built from; edits and moves made meanwhile are all seen
// when it comes back, and a copy of a live collider edits only itself.
TEST_F(PhysicsTest, CollidersComingBackOrCopiedKeepTheirOwnShape) {
    GameObject* go = GameObject::Create("Pooled");
    BoxCollider* box = Box(go, {1, 2, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 20, 0}, Vector3::Down(), hit));
    go->SetActive(false);
    go->transform()->SetPosition({5, 0, 0});
    box->size = {1, 4, 1};
    // While inactive the box must not be found even at its new position.
    EXPECT_FALSE(Physics::Raycast({5, 20, 0}, Vector3::Down(), hit));
    go->SetActive(true);
    ASSERT_TRUE(Physics::Raycast({5, 20, 0}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider, box);
    // The size set while it was away counts: height 4 around y = 0 gives a top at 2.
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 20, 0}, Vector3::Down(), hit));

    GameObject* copy = Instantiate(go, nullptr, {-5, 0, 0}, Quaternion::Identity());
    auto* copied = copy->GetComponent<BoxCollider>();
    ASSERT_NE(copied, box);
    copied->size = {1, 8, 1};
    ASSERT_TRUE(Physics::Raycast({-5, 20, 0}, Vector3::Down(), hit));
    EXPECT_EQ(hit.collider, copied);
    EXPECT_NEAR(hit.point.y, 4.0f, 1e-3f);
    // The copy's height of 8 puts its own top at 4, while the original must still answer with 2.
    ASSERT_TRUE(Physics::Raycast({5, 20, 0}, Vector3::Down(), hit));
    EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
}

}  // namespace
}  // namespace platform::testing
