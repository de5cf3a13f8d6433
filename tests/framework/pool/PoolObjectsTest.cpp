/*
 * Exercises spawning, parking and timed recycling of pooled objects through a probe component that
 * records what it sees in its hooks. Spawn takes the oldest parked object from the queue of the
 * template's pool name, or copies the template when that queue has nothing usable. Recycle
 * switches the object off, moves it under the pool's transform and makes it available again. The
 * tests step the runtime by frames, because destruction and the automatic recycling only take
 * effect as frames pass.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "framework/manager/ZOVEManager.h"
#include "framework/pool/PoolExtension.h"
#include "framework/pool/PoolObjects.h"
#include "platform/content/Resources.h"
#include "platform/core/Time.h"
#include "tests/framework/FrameworkFixture.h"

namespace ZOVExtension::testing {
namespace {

using platform::GameObject;
using platform::Handle;
using platform::Time;
using platform::Vector3;

// Notes what it sees at each spawn and recycle into the running test's journal.
class PoolProbe : public RecyclableObject {
  public:
    // Static, because the pool creates the copies and a test cannot hand each one a pointer. It is
    // null outside a running test, so the hooks check it before writing.
    static inline std::vector<std::string>* journal = nullptr;
    Vector3 positionAtSpawn;
    platform::Transform* parentAtSpawn = nullptr;
    int recycledCount = 0;

    void OnSpawn() override {
        RecyclableObject::OnSpawn();
        // Position and parent are read inside the hook, since the caller's placement overwrites
        // them as soon as Spawn goes on.
        positionAtSpawn = transform()->position();
        parentAtSpawn = transform()->parent();
        if (journal) journal->push_back("spawn");
    }
    void OnRecycled() override {
        // The same component comes back on reuse, so the count adds up over its lifetimes instead
        // of starting again at 0.
        ++recycledCount;
        if (journal) journal->push_back("recycled");
    }
};
ZOV_CONTENT_REGISTRAR(PoolProbe) =
    RecyclableObject::RegisterFields(platform::TypeRegistry::Instance().Component<PoolProbe>("PoolProbe"));

// Quarter-second frames keep the game and real clocks exact.
class PoolObjectsTest : public FrameworkTest {
  protected:
    // 0.25 is a power of two, so sums of frames carry no rounding error: eight of them are exactly
    // 2.0.
    PoolObjectsTest() : FrameworkTest(0.25) {}
    void SetUp() override {
        FrameworkTest::SetUp();
        PoolProbe::journal = &journal;
    }
    void TearDown() override {
        PoolProbe::journal = nullptr;
        // One test points the content root at its fixtures. Resetting it here also covers a test
        // that leaves early on a failed ASSERT.
        platform::Resources::SetContentRoot(ZOV_CONTENT_DIR);
        FrameworkTest::TearDown();
    }

    // An inactive live template, the way screens and managers keep theirs.
    PoolProbe* MakeTemplate(const std::string& name, Vector3 position = Vector3::Zero()) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        // Switched off before the probe is added, so the template's own component does not start
        // out active.
        go->SetActive(false);
        return go->AddComponent<PoolProbe>();
    }
    PoolProbe* Spawn(PoolProbe* templ) { return PoolObjects::Ins()->Spawn<PoolProbe>(templ); }
};

TEST_F(PoolObjectsTest, ReusesParkedObjectsFirstInFirstOut) {
    PoolProbe* templ = MakeTemplate("Coin");
    PoolProbe* a = Spawn(templ);
    PoolProbe* b = Spawn(templ);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_NE(a, templ);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_FALSE(a->IsInPool);

    a->Recycle();
    b->Recycle();
    EXPECT_TRUE(a->IsInPool);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(a->transform()->parent(), PoolObjects::Ins()->transform());

    // The object parked first is handed out first. After two spawns the queue is empty again, so
    // the third call has to copy the template.
    EXPECT_EQ(Spawn(templ), a);
    EXPECT_EQ(Spawn(templ), b);
    EXPECT_NE(Spawn(templ), a) << "nothing parked: a third copy";
}

TEST_F(PoolObjectsTest, PoolsAreKeptApartByName) {
    PoolProbe* coin = MakeTemplate("Coin");
    PoolProbe* gem = MakeTemplate("Gem");
    PoolProbe* c = Spawn(coin);
    c->Recycle();
    PoolProbe* g = Spawn(gem);
    // An empty Gem queue leads to a new copy, even though a Coin of the same component type is
    // parked.
    EXPECT_NE(g, c);
    EXPECT_EQ(Spawn(coin), c);
}

TEST_F(PoolObjectsTest, ACopyReturnsToItsTemplatesQueueWhateverItsOwnName) {
    PoolProbe* templ = MakeTemplate("Coin");
    PoolProbe* named = MakeTemplate("Anything");
    named->SetPoolName("Shared");

    PoolProbe* a = Spawn(templ);
    PoolProbe* b = Spawn(named);
    // Renaming after the spawn must not matter. The pool name comes from the template: its object
    // name, or the name given with SetPoolName. If the current name were used, both objects would
    // park in queues that no template here asks for.
    a->gameObject()->SetName("Renamed");
    b->gameObject()->SetName("AlsoRenamed");
    EXPECT_EQ(a->PoolName(), "Coin");
    EXPECT_EQ(b->PoolName(), "Shared");
    a->Recycle();
    b->Recycle();
    EXPECT_EQ(Spawn(templ), a);
    EXPECT_EQ(Spawn(named), b);
}

TEST_F(PoolObjectsTest, SceneObjectNeverSpawnedParksUnderItsOwnName) {
    GameObject* placed = GameObject::Create("Coin");
    auto* obj = placed->AddComponent<PoolProbe>();
    // Without a spawn there is no template to take a pool name from, so the object's own name
    // decides. A template of the same name then finds it.
    obj->Recycle();
    EXPECT_EQ(Spawn(MakeTemplate("Coin")), obj);
}

TEST_F(PoolObjectsTest, DoubleRecycleRunsOnRecycledOnce) {
    PoolProbe* obj = Spawn(MakeTemplate("Coin"));
    obj->Recycle();
    obj->Recycle();
    // Destroy on the pool is one more way to park an object, and it too must notice that this one
    // is parked already. A second queue entry could give the same object to two callers.
    PoolObjects::Ins()->Destroy(obj);
    EXPECT_EQ(obj->recycledCount, 1);
    std::vector<PoolProbe*> list{Spawn(MakeTemplate("Gem")), nullptr, Spawn(MakeTemplate("Gem"))};
    // The null entry is skipped and the list is emptied, so the caller keeps no pointers to parked
    // objects. The Gem templates are separate objects, yet they share one queue because they share
    // a name.
    PoolExtension::Recyle(list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(Spawn(MakeTemplate("Gem"))->recycledCount, 1) << "both parked, the first comes back";
}

TEST_F(PoolObjectsTest, OnSpawnRunsBeforeThePlacement) {
    PoolProbe* templ = MakeTemplate("Coin", {1, 2, 3});
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({5, 0, 0});
    holder->transform()->SetEulerAngles({0, 90, 0});

    PoolProbe* obj = PoolObjects::Ins()->Spawn<PoolProbe>(templ, holder->transform());
    // An OnSpawn override cannot count on the caller's position or parent. A new copy still shows
    // the template's pose, and a reused one its last position and the pool as parent.
    EXPECT_EQ(obj->positionAtSpawn, Vector3(1, 2, 3)) << "a new copy is made at the template's pose";
    EXPECT_EQ(obj->parentAtSpawn, nullptr);
    EXPECT_EQ(obj->transform()->parent(), holder->transform());
    EXPECT_EQ(obj->transform()->localPosition(), Vector3::Zero());
    // Local zero under the holder is the holder's own position, so the template's (1, 2, 3) is
    // dropped.
    EXPECT_EQ(obj->transform()->position(), Vector3(5, 0, 0));

    obj->Recycle();
    PoolProbe* again = PoolObjects::Ins()->Spawn<PoolProbe>(templ, Vector3(9, 9, 9));
    ASSERT_EQ(again, obj);
    EXPECT_EQ(again->positionAtSpawn, Vector3(5, 0, 0)) << "parked where it was recycled";
    EXPECT_EQ(again->parentAtSpawn, PoolObjects::Ins()->transform());
    EXPECT_EQ(again->transform()->position(), Vector3(9, 9, 9));
}

TEST_F(PoolObjectsTest, ParentGoneLeavesTheObjectUnderItsCurrentParentAtZero) {
    PoolProbe* templ = MakeTemplate("Coin", {1, 2, 3});
    GameObject* doomed = GameObject::Create("Doomed");
    Handle<platform::Transform> parent = doomed->transform();
    platform::Destroy(doomed);
    // Destruction waits for the end of the frame, so the handle turns empty only after this step.
    rt.Step();
    ASSERT_TRUE(parent.IsNone());
    PoolProbe* obj = PoolObjects::Ins()->Spawn<PoolProbe>(templ, parent);
    EXPECT_EQ(obj->transform()->parent(), nullptr);
    // The position is reset to zero even though the parent is gone; the template's (1, 2, 3) is
    // not kept.
    EXPECT_EQ(obj->transform()->position(), Vector3::Zero());
}

TEST_F(PoolObjectsTest, DestroyedParkedObjectIsReplacedByAFreshCopy) {
    PoolProbe* templ = MakeTemplate("Coin");
    Handle<PoolProbe> first = Spawn(templ);
    first->Recycle();
    platform::Destroy(first->gameObject());
    rt.Step();
    ASSERT_TRUE(first.IsNone());
    // The queue may still know the destroyed object, so Spawn has to pass over dead entries and
    // make a copy.
    PoolProbe* fresh = Spawn(templ);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->gameObject()->activeSelf());

    // Destroyed earlier in the same frame: not handed out either (it would vanish at the frame's end).
    fresh->Recycle();
    platform::Destroy(fresh->gameObject());
    // The object still exists until the step below. The handle, unlike the raw pointer, can be
    // asked afterwards whether it is gone.
    Handle<PoolProbe> doomed = fresh;
    PoolProbe* other = Spawn(templ);
    EXPECT_NE(other, fresh);
    rt.Step();
    EXPECT_TRUE(doomed.IsNone());
    EXPECT_FALSE(other->IsDestroying());
}

TEST_F(PoolObjectsTest, AutoRecycleOnGameTimeIsHeldByAPause) {
    PoolProbe* templ = MakeTemplate("Smoke");
    // Set on the template before spawning; the copy brings both values along.
    templ->isAutoRecycle = true;
    templ->timeAutoRecycle = 2.0f;
    PoolProbe* obj = Spawn(templ);
    rt.Run(7);  // 1.75 s
    EXPECT_FALSE(obj->IsInPool);
    ZOVEManager::Ins()->Pause();
    // Forty frames are 10 s of real time, far beyond the limit, but game time stays at 1.75 s. One
    // more frame after the pause reaches 2.0.
    rt.Run(40);
    EXPECT_FALSE(obj->IsInPool) << "game time stands still under a pause";
    ZOVEManager::Ins()->UnPause();
    ASSERT_TRUE(rt.RunUntil([&] { return obj->IsInPool; }, 10));
    EXPECT_GE(Time::time(), 2.0f);
    EXPECT_LE(Time::time(), 2.25f);
    EXPECT_EQ(obj->recycledCount, 1);
}

TEST_F(PoolObjectsTest, AutoRecycleOnRealTimeRunsThroughAPause) {
    PoolProbe* templ = MakeTemplate("Smoke");
    templ->isAutoRecycle = true;
    templ->unscaledTime = true;
    templ->timeAutoRecycle = 2.0f;
    // Paused before the spawn, so game time is still 0 at the end and only the real clock can have
    // ended the wait.
    ZOVEManager::Ins()->Pause();
    PoolProbe* obj = Spawn(templ);
    ASSERT_TRUE(rt.RunUntil([&] { return obj->IsInPool; }, 20));
    EXPECT_GE(Time::unscaledTime(), 2.0f);
    EXPECT_LE(Time::unscaledTime(), 2.25f);
    EXPECT_EQ(Time::time(), 0.0f);
}

TEST_F(PoolObjectsTest, RespawnedObjectIsNotRecycledByTheOldLifetimesWait) {
    PoolProbe* templ = MakeTemplate("Smoke");
    templ->isAutoRecycle = true;
    templ->timeAutoRecycle = 2.0f;
    PoolProbe* obj = Spawn(templ);  // would end at 2.0
    rt.Run(4);                      // 1.0
    obj->Recycle();
    ASSERT_EQ(Spawn(templ), obj);  // a new lifetime, ending at 3.0
    // 1.0 + 6 × 0.25 = 2.5 is past the old end at 2.0 and short of the new one at 3.0, so a wait
    // left over from the first lifetime would show here.
    rt.Run(6);                     // 2.5
    EXPECT_FALSE(obj->IsInPool);
    ASSERT_TRUE(rt.RunUntil([&] { return obj->IsInPool; }, 10));
    EXPECT_GE(Time::time(), 3.0f);
    // One recycle was made by hand and one by the second lifetime's wait.
    EXPECT_EQ(obj->recycledCount, 2);
}

TEST_F(PoolObjectsTest, ContentTemplatePoolsUnderItsNameAndStaysOutOfPlay) {
    platform::Resources::SetContentRoot(std::filesystem::path(ZOV_CONTENT_DIR).parent_path() / "tests" /
                                        "framework" / "fixtures");
    auto prefab = platform::Resources::LoadTemplate("Prefabs/PooledCoin");
    ASSERT_NE(prefab, nullptr);
    auto* a = PoolObjects::Ins()->Spawn<RecyclableObject>(prefab);
    auto* b = PoolObjects::Ins()->Spawn<RecyclableObject>(prefab);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->PoolName(), "PooledCoin");
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(a->transform()->position(), Vector3(0, 1, 0));
    EXPECT_EQ(platform::FindObjectsOfType<RecyclableObject>().size(), 2u) << "the built template is inactive";
    a->Recycle();
    EXPECT_EQ(PoolObjects::Ins()->Spawn<RecyclableObject>(prefab), a);
    // The queue is empty here, because both copies are in play. A typed spawn gives null when the
    // object lacks the requested component, so callers must check the result.
    EXPECT_EQ(PoolObjects::Ins()->Spawn<PoolProbe>(prefab), nullptr) << "not a PoolProbe";
}

}  // namespace
}  // namespace ZOVExtension::testing
