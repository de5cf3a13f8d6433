/*
 * Builds small object trees in the test runtime and checks searches, distance filters, rotations,
 * list edits and timed activation on them. Make creates and places the objects, and the tests
 * compare returned pointers, so identity matters and not just equal names. Expected lists are
 * compared in order, which fixes the traversal order as well as the contents. The last test also
 * steps the runtime clock, because its activations are spread over time.
 */
#include <gtest/gtest.h>

#include "framework/extensions/ComponentExtension.h"
#include "framework/extensions/EntityExtension.h"
#include "framework/extensions/TransformExtension.h"
#include "platform/core/Time.h"
#include "tests/framework/FrameworkFixture.h"

namespace ZOVExtension::testing {
namespace {

using platform::GameObject;
using platform::Transform;
using platform::Vector3;

// An empty component that gives the typed list helpers something to hold and compare by address.
class Marker : public platform::Component {};

class TransformExtensionTest : public FrameworkTest {
  protected:
    GameObject* Make(const std::string& name, GameObject* parent = nullptr, Vector3 pos = {}) {
        GameObject* go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform());
        go->transform()->SetPosition(pos);
        return go;
    }
};

TEST_F(TransformExtensionTest, FindsSkipTheRootAndOrderByDepthOrPreOrder) {
    GameObject* root = Make("X");
    root->SetTag("Enemy");
    GameObject* a = Make("A", root);
    GameObject* b = Make("X", root);
    GameObject* c = Make("X", a);
    // The single search goes level by level: b at depth one wins over c at depth two, although c
    // comes first in the pre-order list checked next. The root is also named X and must appear in
    // neither result.
    EXPECT_EQ(TransformExtension::FindObjectByName(root->transform(), "X"), b);
    EXPECT_EQ(TransformExtension::FindObjectsByName(root->transform(), "X"),
              (std::vector<GameObject*>{c, b}));
    // Only the root carries the tag at this point, so the search has nothing to return.
    EXPECT_EQ(TransformExtension::FindObjectWithTag(root->transform(), "Enemy"), nullptr);
    c->SetTag("Enemy");
    EXPECT_EQ(TransformExtension::FindObjectWithTag(root->transform(), "Enemy"), c);
    EXPECT_EQ(TransformExtension::FindTransformsWithTag(root->transform(), "Enemy"),
              (std::vector<Transform*>{c->transform()}));

    // The chain is door, then door_broken, which holds both door_broken_deep and door_inner. The
    // last one can be found only by searching beneath an excluded object.
    GameObject* door = Make("door", root);
    GameObject* broken = Make("door_broken", door);
    Make("door_broken_deep", broken);
    GameObject* inner = Make("door_inner", broken);
    // Excluded names are left out at every depth; what lies below them is still searched.
    EXPECT_EQ(TransformExtension::FindObjectsByNameContain(root->transform(), {"door"}, {"broken"}),
              (std::vector<GameObject*>{door, inner}));
    EXPECT_EQ(TransformExtension::FindObjectsByNameContain(root->transform(), "door").size(), 4u);
    EXPECT_EQ(TransformExtension::FindObjectByNameContain(root->transform(), "inn"), inner);

    // Deactivating b drops it from ActiveChilds but not from ChildrenList, which still counts a, b
    // and door.
    b->SetActive(false);
    EXPECT_EQ(TransformExtension::ActiveChilds(root->transform()),
              (std::vector<Transform*>{a->transform(), door->transform()}));
    EXPECT_EQ(TransformExtension::ChildrenList(root->transform()).size(), 3u);
}

TEST_F(TransformExtensionTest, RangesAreInclusiveOrExclusiveAsStated) {
    GameObject* o = Make("O");
    GameObject* at3 = Make("At3", nullptr, {3, 0, 0});
    GameObject* at5 = Make("At5", nullptr, {5, 0, 0});
    GameObject* at4 = Make("At4", nullptr, {0, 4, 0});
    // The offset (3, 4, 0) has a length of exactly 5, so this passes only if the limit is
    // inclusive.
    EXPECT_TRUE(TransformExtension::IsInRange(o->transform(), {3, 4, 0}, 5));
    const std::vector<Transform*> all{at3->transform(), at5->transform(), at4->transform()};
    // The distances are 3, 5 and 4. Both bounds are exclusive here, which leaves the object at 4;
    // OutRange likewise leaves out an object exactly at its limit.
    EXPECT_EQ(TransformExtension::InRange(all, {0, 0, 0}, 3, 5), (std::vector<Transform*>{at4->transform()}));
    EXPECT_EQ(TransformExtension::OutRange(all, {0, 0, 0}, 4), (std::vector<Transform*>{at5->transform()}));

    auto* m1 = Make("M1", nullptr, {2, 0, 0})->AddComponent<Marker>();
    auto* m2 = Make("M2", nullptr, {-2, 0, 0})->AddComponent<Marker>();
    const std::vector<Marker*> markers{m1, m2};
    EXPECT_EQ(TransformExtension::Nearest(markers, Vector3::Zero()), m1);  // tie: the first
    EXPECT_EQ(TransformExtension::Furthest(markers, Vector3::Zero()), m1);
    EXPECT_EQ(ComponentExtension::GetNearest(markers, Vector3::Zero()), m1);
    // Moving the origin to x = -1 breaks the tie: m2 is then 1 away and m1 is 3 away.
    EXPECT_EQ(ComponentExtension::GetNearest(markers, {-1, 0, 0}), m2);
    EXPECT_EQ(ComponentExtension::GetFurthest(markers, {-1, 0, 0}), m1);
}

TEST_F(TransformExtensionTest, LookRotationTurnsAboutTheVerticalOnly) {
    GameObject* o = Make("O", nullptr, {1, 0, 1});
    // A starting turn of 45 degrees makes a kept rotation distinguishable from an identity result.
    o->transform()->SetEulerAngles({0, 45, 0});
    const platform::Quaternion keep = o->transform()->rotation();
    // Straight above: no horizontal offset, the current rotation stays.
    EXPECT_EQ(TransformExtension::GetCharacterLookRotation(o->transform(), Vector3{1, 5, 1}), keep);
    // The offset is (0, 9, 4). With the height dropped only +z remains, so the forward vector must
    // come out level and along z.
    const platform::Quaternion q =
        TransformExtension::GetCharacterLookRotation(o->transform(), Vector3{1, 9, 5});
    const Vector3 f = q * Vector3::Forward();
    EXPECT_NEAR(f.z, 1.0f, 1e-5f);
    EXPECT_NEAR(f.y, 0.0f, 1e-5f);
    // The single-axis setters must leave the other two components as they were.
    TransformExtension::SetPositionY(o->transform(), 7);
    EXPECT_EQ(o->transform()->position(), Vector3(1, 7, 1));
    TransformExtension::SetLocalScaleZ(o->transform(), 3);
    EXPECT_EQ(o->transform()->localScale(), Vector3(1, 1, 3));
}

TEST_F(TransformExtensionTest, IdentityListOperations) {
    auto* a = Make("A")->AddComponent<Marker>();
    auto* b = Make("B")->AddComponent<Marker>();
    std::vector<Marker*> list{a, b, a};
    EXPECT_TRUE(ComponentExtension::ContainComponent(list, b));
    // Only the first match is removed, so the second a stays at the end of the list.
    EXPECT_EQ(ComponentExtension::PopComponent(list, a), a);
    EXPECT_EQ(list, (std::vector<Marker*>{b, a}));
    ComponentExtension::RemoveComponent(list, a);
    EXPECT_EQ(list, (std::vector<Marker*>{b}));
    // An absent item: none, and nothing removed.
    EXPECT_EQ(ComponentExtension::PopComponent(list, a), nullptr);
    EXPECT_EQ(list, (std::vector<Marker*>{b}));
    ComponentExtension::AddUniqueComponent(list, b);
    // The call before this one changes nothing because b is already listed; this one appends a.
    ComponentExtension::AddUniqueComponent(list, a);
    EXPECT_EQ(list, (std::vector<Marker*>{b, a}));
    // The object already has a Marker, so that same component is returned and no second one is
    // added.
    EXPECT_EQ(EntityExtension::AddUniqueComponent<Marker>(a->gameObject()), a);
}

// Carries the coroutine on an object of its own, which stays active while the item objects are
// switched off.
class Host : public platform::Component {};

TEST_F(TransformExtensionTest, TimedActivationActivatesOneAfterAnother) {
    std::vector<GameObject*> objs{Make("a"), Make("b"), Make("c")};
    std::vector<platform::Handle<Marker>> items;
    for (auto* go : objs) {
        items.emplace_back(go->AddComponent<Marker>());
        // All items start inactive, so each later activation must come from the coroutine.
        go->SetActive(false);
    }
    auto* host = Make("Host")->AddComponent<Host>();
    ASSERT_DOUBLE_EQ(rt.fixedDeltaTime(), 0.02);  // the default the timings below rely on
    auto h = host->StartCoroutine(EntityExtension::IEActive(items, 1.0f));
    // The first item is activated as soon as the coroutine starts, before the clock has been
    // stepped.
    EXPECT_TRUE(objs[0]->activeSelf());
    EXPECT_FALSE(objs[1]->activeSelf());
    // The second activation is due at about 1 second and the third at about 2. Checking 0.05 later
    // allows for two fixed steps of 0.02.
    rt.RunUntil([&] { return platform::Time::time() >= 1.05f; }, 200);
    EXPECT_TRUE(objs[1]->activeSelf());
    EXPECT_FALSE(objs[2]->activeSelf());
    // The wait between items follows scaled time, so with the scale at 0 the third item stays
    // inactive however long the runtime runs.
    platform::Time::SetTimeScale(0.0f);
    rt.Run(200);
    EXPECT_FALSE(objs[2]->activeSelf());
    // The scale must be restored first, because the condition below waits for scaled time to reach
    // 2.05.
    platform::Time::SetTimeScale(1.0f);
    rt.RunUntil([&] { return platform::Time::time() >= 2.05f; }, 200);
    EXPECT_TRUE(objs[2]->activeSelf());
}

}  // namespace
}  // namespace ZOVExtension::testing
