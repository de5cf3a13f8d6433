/*
 * Drives a Runtime frame by frame with rt.Step() and checks which component steps run, in what
 * order and on which objects. Many tests attach a Recorder, which appends entries such as x.Awake
 * to the fixture's journal, and clear the journal before the part they compare. Outside a batch,
 * Awake and OnEnable run as soon as a component is added to an active object, while Start, the
 * updates, scene loads and the final destruction wait for a Step. Where an object may be gone
 * after a Step, the tests look through a Handle or GameObject::Find before using a raw pointer.
 */
#include <algorithm>
#include <functional>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {
namespace {

// Gives journal.size() when the entry is missing, so a caller must check the result against the
// size before comparing positions: in a journal of four entries, a missing one reads as 4 and
// would look like the latest.
size_t IndexOf(const std::vector<std::string>& journal, const std::string& entry) {
    return static_cast<size_t>(std::find(journal.begin(), journal.end(), entry) - journal.begin());
}

TEST_F(RuntimeTest, SceneCreationStepsAllRunBeforeAnyStart) {
    rt.RegisterScene("World", [&] {
        auto* a = GameObject::Create("A");
        a->AddComponent<Recorder>(&journal, "a");
        auto* b = GameObject::Create("B");
        b->transform()->SetParent(a->transform());
        b->AddComponent<Recorder>(&journal, "b");
        // Creation has not run while the scene is still being built.
        EXPECT_TRUE(journal.empty());
    });
    // Loading only queues the scene. The builder above runs inside the Step, which is also when
    // the operation becomes done.
    auto op = SceneManager::LoadSceneAsync("World");
    EXPECT_FALSE(op->isDone());
    rt.Step();
    ASSERT_TRUE(op->isDone());
    // Taking the larger index means a single missing Awake comes out as journal.size() and is
    // caught by the check below.
    const size_t lastAwake = std::max(IndexOf(journal, "a.Awake"), IndexOf(journal, "b.Awake"));
    const size_t firstStart = std::min(IndexOf(journal, "a.Start"), IndexOf(journal, "b.Start"));
    ASSERT_LT(lastAwake, journal.size());
    ASSERT_LT(firstStart, journal.size());
    EXPECT_LT(lastAwake, firstStart);
}

TEST_F(RuntimeTest, StepsRunInOrderAndStartPrecedesFirstUpdate) {
    auto* go = GameObject::Create("X");
    go->AddComponent<Recorder>(&journal, "x");
    // Awake and OnEnable have already run inside AddComponent, with no Step. Start waits for the
    // first Step and runs once, so the second Step adds only x.Update and x.LateUpdate.
    EXPECT_EQ(journal, (std::vector<std::string>{"x.Awake", "x.OnEnable"}));
    rt.Step();
    rt.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"x.Awake", "x.OnEnable", "x.Start", "x.Update",
                                                 "x.LateUpdate", "x.Update", "x.LateUpdate"}));
}

TEST_F(RuntimeTest, ComponentAddedToInactiveObjectWaitsForFirstActivation) {
    auto* go = GameObject::Create("X");
    go->SetActive(false);
    go->AddComponent<Recorder>(&journal, "x");
    rt.Step();
    EXPECT_TRUE(journal.empty());
    // Activation runs the postponed Awake and OnEnable before SetActive returns; the Step above
    // did not run them.
    go->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"x.Awake", "x.OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(journal.back(), "x.OnDisable");
}

TEST_F(RuntimeTest, ActivationReachesDescendantsAndFindSeesUncreatedObjects) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    // Only the parent is switched off. The child counts as inactive through its ancestor, so the
    // component added next is not created yet.
    parent->SetActive(false);
    child->AddComponent<Recorder>(&journal, "c");
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);  // creation has not run yet
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(journal.front(), "c.Awake");
}

TEST_F(RuntimeTest, DestroyIsDeferredAndHandlesReadNoneAfterwards) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    auto* rec = child->AddComponent<Recorder>(&journal, "c");
    Handle<GameObject> hp(parent);
    Handle<Recorder> hr(rec);

    Event<int> shout;
    int calls = 0;
    // Own ties the subscription to the component's life: when the component is destroyed, the
    // handler leaves the event, which the zero count below shows. The handler then cannot run for
    // a component that is gone.
    rec->Own(shout.Subscribe([&](int) { ++calls; }));
    shout.Invoke(1);
    EXPECT_EQ(calls, 1);

    Destroy(parent);
    EXPECT_TRUE(hp);  // still there until the end of the frame
    EXPECT_TRUE(parent->IsDestroying());
    rt.Step();
    EXPECT_FALSE(hp);
    // Only the parent was passed to Destroy; the child and its component go with it.
    EXPECT_FALSE(hr);
    EXPECT_EQ(shout.Count(), 0u);
    shout.Invoke(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(journal.back(), "c.OnDestroy");
    EXPECT_TRUE(rt.Objects().empty());
}

class Thrower : public Component {
  public:
    int updates = 0;
    void Update() override {
        // Counted before the throw, so the total shows that Update is called again in the next
        // frame after failing in this one.
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(RuntimeTest, FailingStepIsLoggedAndFrameGoesOn) {
    LogCapture log;
    auto* a = GameObject::Create("A")->AddComponent<Thrower>();
    // B is created after the failing object, and its two updates show that the exception did not
    // cut the frame short.
    GameObject::Create("B")->AddComponent<Recorder>(&journal, "b");
    rt.Run(2);
    EXPECT_EQ(a->updates, 2);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Update"), 2);
}

TEST_F(RuntimeTest, SingleModeLoadKeepsOnlyPersistentObjects) {
    auto* keeper = GameObject::Create("Keeper");
    auto* keeperChild = GameObject::Create("KeeperChild");
    keeperChild->transform()->SetParent(keeper->transform());
    SceneManager::DontDestroyOnLoad(keeperChild);  // marks the whole root
    auto* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<Recorder>(&journal, "d");
    // The Step below frees Doomed, so its fate can only be read through a handle, not through the
    // raw pointer.
    Handle<GameObject> hk(keeper), hkc(keeperChild), hd(doomed);

    int loaded = 0;
    // The token has to stay in scope until the Step, because letting it go unsubscribes the
    // handler and loaded would stay 0.
    auto token = SceneManager::sceneLoaded().Subscribe([&](Scene s) {
        EXPECT_EQ(s.name, "Next");
        ++loaded;
    });
    rt.RegisterScene("Next", [] { GameObject::Create("Fresh"); });
    SceneManager::LoadSceneAsync("Next");
    rt.Step();
    EXPECT_TRUE(hk);
    EXPECT_TRUE(hkc);
    EXPECT_FALSE(hd);
    EXPECT_EQ(journal.back(), "d.OnDestroy");
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Next");
    EXPECT_EQ(loaded, 1);
}

TEST_F(RuntimeTest, UnknownSceneFailsTheOperationWithAnError) {
    LogCapture log;
    // No scene of this name is registered, and the call itself does not fail. The failure arrives
    // in the Step, where the operation becomes both done and failed, so code that waits on isDone
    // is not left hanging.
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    rt.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(RuntimeTest, ClocksAdvanceAndFreezeWithTimeScale) {
    rt.Step();
    EXPECT_GT(Time::time(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 1);
    Time::SetTimeScale(0.0f);
    const float frozen = Time::time();
    const float real = Time::unscaledTime();
    rt.Run(10);
    EXPECT_FLOAT_EQ(Time::time(), frozen);
    // Unscaled time goes on while game time stands still: ten frames of 1/60 s make about 0.167 s.
    EXPECT_NEAR(Time::unscaledTime() - real, 10.0f / 60.0f, 1e-4);
}

TEST_F(RuntimeTest, FrameDeltaIsCapped) {
    // The cast is unchecked and relies on the fixture running on a ManualClock. The frame lasts
    // five seconds, yet deltaTime reports a third of a second.
    static_cast<ManualClock&>(rt.clock()).SetFrameDelta(5.0);
    rt.Step();
    EXPECT_NEAR(Time::deltaTime(), 1.0f / 3.0f, 1e-6);
}

class FixedCounter : public Component {
  public:
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

TEST_F(RuntimeTest, FixedStepsFollowGameTime) {
    auto* c = GameObject::Create("F")->AddComponent<FixedCounter>();
    static_cast<ManualClock&>(rt.clock()).SetFrameDelta(0.05);
    rt.Step();  // fixed steps come after Start: none for this component in its first frame
    EXPECT_EQ(c->fixed, 0);
    // Twenty frames of 0.05 s are 1 s, and 1 / 0.02 is 50. One step either way is allowed, since
    // rounding of the summed time may move a step across the last frame's edge.
    rt.Run(20);  // one game second: fifty fixed steps of 0.02 s
    EXPECT_NEAR(c->fixed, 50, 1);
    // With a time scale of zero game time stops, so no further fixed step falls due, however many
    // frames run.
    Time::SetTimeScale(0.0f);
    const int before = c->fixed;
    rt.Run(10);
    EXPECT_EQ(c->fixed, before);
}

TEST_F(RuntimeTest, ReparentingKeepsWorldPose) {
    auto* a = GameObject::Create("A");
    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetEulerAngles({0, 90, 0});
    auto* b = GameObject::Create("B");
    b->transform()->SetPosition({10, 0, 5});
    // The world position stays, so the local one has to be worked out again: B is (0, 0, 5) away
    // from A, and seen from A, turned by 90 degrees, that becomes (-5, 0, 0).
    b->transform()->SetParent(a->transform());
    EXPECT_NEAR((b->transform()->position() - Vector3{10, 0, 5}).Magnitude(), 0.0f, 1e-4);
    EXPECT_EQ(a->transform()->GetChild(0), b->transform());
    EXPECT_EQ(a->transform()->Find("B"), b->transform());
    // Forward of A (after 90 degrees of yaw) is +X: B lies 5 units to A's left.
    EXPECT_NEAR((b->transform()->localPosition() - Vector3{-5, 0, 0}).Magnitude(), 0.0f, 1e-4);
    // Detaching converts back the other way, and the world position is again (10, 0, 5).
    b->transform()->SetParent(nullptr);
    EXPECT_NEAR((b->transform()->position() - Vector3{10, 0, 5}).Magnitude(), 0.0f, 1e-4);
}

// Runs a hook from its OnDestroy, with its own object.
class DestroyHook : public Component {
  public:
    explicit DestroyHook(std::function<void(GameObject*)> hook) : hook_(std::move(hook)) {}
    void OnDestroy() override { hook_(gameObject()); }

  private:
    std::function<void(GameObject*)> hook_;
};

TEST_F(RuntimeTest, DestroyHandlersMayReparentInAndOutOfTheDoomedTree) {
    // Each hook runs in the OnDestroy of "Doomed" (which has the child "Kid"), with the live root "Live".
    struct Case {
        const char* what;
        std::function<void(GameObject* doomed, GameObject* live)> hook;
    };
    // The hooks change the tree while it is being destroyed: one takes a child out to the roots,
    // one puts it under an object that stays, and one creates a new object and moves it in.
    const Case cases[] = {
        {"child detached to the roots",
         [](GameObject* doomed, GameObject*) { doomed->transform()->GetChild(0)->SetParent(nullptr); }},
        {"child moved under a live object",
         [](GameObject* doomed, GameObject* live) {
             doomed->transform()->GetChild(0)->SetParent(live->transform());
         }},
        {"live child moved under the doomed object",
         [](GameObject* doomed, GameObject* live) {
             GameObject::Create("Joiner")->transform()->SetParent(doomed->transform());
             (void)live;
         }},
    };
    // All cases share one runtime, so each round has to end with no objects left, or the counts of
    // one root and one object would fail in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* live = GameObject::Create("Live");
        auto* doomed = GameObject::Create("Doomed");
        auto* kid = GameObject::Create("Kid");
        kid->transform()->SetParent(doomed->transform());
        kid->AddComponent<Recorder>(&journal, "kid");
        // The lambda keeps c by reference, which holds because the cases array outlives the Step
        // that runs the hook.
        doomed->AddComponent<DestroyHook>([&c, live](GameObject* self) { c.hook(self, live); });
        Handle<GameObject> hl(live), hk(kid);

        Destroy(doomed);
        rt.Step();
        // What was in the tree when the destruction ran, and what joined it, is gone; nothing dangles.
        EXPECT_FALSE(hk);
        ASSERT_TRUE(hl);
        // In the second case the kid was moved under Live and then destroyed, so it must also have
        // left Live's list of children.
        EXPECT_EQ(live->transform()->childCount(), 0);
        ASSERT_EQ(rt.Roots().size(), 1u);
        EXPECT_EQ(rt.Roots()[0], live);
        ASSERT_EQ(rt.Objects().size(), 1u);
        EXPECT_EQ(rt.Objects()[0].get(), live);
        Destroy(live);
        rt.Step();
    }
}

// Hands its child to a live object when it is switched off (a moving platform giving back its rider).
class HandOverOnDisable : public Component {
  public:
    explicit HandOverOnDisable(Transform* to) : to_(to) {}
    void OnDisable() override {
        // The child count is checked first because OnDisable can run when there is no child to
        // hand over. The target is held by a Handle, so a destroyed target is not reached through
        // a stale pointer.
        if (transform()->childCount() > 0) transform()->GetChild(0)->SetParent(to_.Get());
    }

  private:
    Handle<Transform> to_;
};

TEST_F(RuntimeTest, AChildHandedOutOfADyingTreeByOnDisableLivesOnWithoutBeingSwitchedOff) {
    auto* live = GameObject::Create("Live");
    auto* doomed = GameObject::Create("Doomed");
    auto* kid = GameObject::Create("Kid");
    kid->transform()->SetParent(doomed->transform());
    kid->AddComponent<Recorder>(&journal, "kid");
    doomed->AddComponent<HandOverOnDisable>(live->transform());
    // This frame gets Start out of the way, so that any step the kid receives later comes from the
    // handover.
    rt.Step();
    journal.clear();
    Destroy(doomed);
    rt.Step();
    // The parent's OnDisable has moved the kid out before the switching off could reach it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "kid.OnDisable"), 0);
    journal.clear();
    rt.Step();
    // Looks the kid up by name first and stops if it is gone, because the lines below read through
    // its raw pointer.
    ASSERT_EQ(GameObject::Find("Kid"), kid);
    EXPECT_EQ(kid->transform()->parent(), live->transform());
    EXPECT_FALSE(kid->IsDestroying());
    EXPECT_TRUE(kid->activeInHierarchy());
    // Exactly one update pair: the kid was not enabled or started a second time under its new
    // parent.
    EXPECT_EQ(journal, (std::vector<std::string>{"kid.Update", "kid.LateUpdate"}));
    EXPECT_EQ(GameObject::Find("Doomed"), nullptr);
}

TEST_F(RuntimeTest, ChildReparentedOutOfADoomedTreeBeforeTheEndOfFrameLivesOn) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    child->AddComponent<Recorder>(&journal, "c");
    rt.Step();
    Destroy(parent);
    // Destroy has only marked the parent so far. What goes with it is settled at the end of the
    // frame, and by then the child is no longer below it.
    child->transform()->SetParent(nullptr);  // say, an effect leaving its dying owner
    rt.Step();
    journal.clear();
    rt.Step();
    EXPECT_FALSE(child->IsDestroying());
    EXPECT_EQ(GameObject::Find("C"), child);
    EXPECT_EQ(journal, (std::vector<std::string>{"c.Update", "c.LateUpdate"}));
    Destroy(child);  // and it can still be destroyed
    rt.Step();
    EXPECT_TRUE(rt.Objects().empty());
}

// Opens a batch of its own in Awake, as instantiating a template does.
class BatchInAwake : public Component {
  public:
    explicit BatchInAwake(std::vector<std::string>* journal) : journal_(journal) {}
    void Awake() override {
        journal_->push_back("a.Awake-begin");
        // This runs while the outer batch is being closed, so the batch opened here is nested in
        // that work and EndBatch must deal only with Spawned.
        Runtime::Current().BeginBatch();
        GameObject::Create("Spawned")->AddComponent<Recorder>(journal_, "spawned");
        Runtime::Current().EndBatch();
        journal_->push_back("a.Awake-end");
    }
    void OnEnable() override { journal_->push_back("a.OnEnable"); }

  private:
    std::vector<std::string>* journal_;
};

TEST_F(RuntimeTest, BatchClosedInsideACreationStepCreatesOnlyItsOwnObjects) {
    rt.BeginBatch();
    GameObject::Create("A")->AddComponent<BatchInAwake>(&journal);
    GameObject::Create("B")->AddComponent<Recorder>(&journal, "b");
    rt.EndBatch();
    // B was still waiting in the outer batch when Spawned was created. Had the inner EndBatch
    // taken everything that was waiting, b.Awake would stand between a.Awake-begin and
    // a.Awake-end. Each component also gets its Awake and OnEnable together before the next one
    // begins.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake-begin", "spawned.Awake", "spawned.OnEnable",
                                                 "a.Awake-end", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(RuntimeTest, EnablingInsideABatchRunsTheStepsWhenItCloses) {
    auto* go = GameObject::Create("X");
    auto* rec = go->AddComponent<Recorder>(&journal, "x");
    rt.Step();
    journal.clear();
    rt.BeginBatch();  // a scene build touching an object that already lives
    // Disabling takes effect at once even inside a batch. Only the enabling below is held back, so
    // the journal still has one entry until EndBatch.
    rec->SetEnabled(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"x.OnDisable"}));
    rec->SetEnabled(true);
    EXPECT_EQ(journal.size(), 1u);
    rt.EndBatch();
    rt.Step();
    // Enabling again brings OnEnable but neither Awake nor Start, which this component already had
    // in the first Step.
    EXPECT_EQ(journal, (std::vector<std::string>{"x.OnDisable", "x.OnEnable", "x.Update", "x.LateUpdate"}));
}

// Re-activates its object from its own OnDisable (once).
class Reactivator : public Component {
  public:
    void OnDisable() override {
        if (done_) return;
        // Set before SetActive, so a nested OnDisable would return at once instead of reactivating
        // the object again.
        done_ = true;
        gameObject()->SetActive(true);
    }

  private:
    bool done_ = false;
};

TEST_F(RuntimeTest, ObjectReactivatedFromOnDisableKeepsItsOtherComponentsEnabled) {
    auto* go = GameObject::Create("X");
    // Added before the Recorder, so the object is switched on again before the deactivation has
    // reached the Recorder.
    go->AddComponent<Reactivator>();
    go->AddComponent<Recorder>(&journal, "x");
    rt.Step();
    journal.clear();
    go->SetActive(false);
    // SetActive(false) returns with the object active, since the call made inside OnDisable is the
    // later one and wins.
    EXPECT_TRUE(go->activeInHierarchy());
    rt.Step();
    // With no x.OnDisable and no x.OnEnable here, the outer deactivation must have stopped when
    // the inner call overtook it. Had it gone on, the Recorder would be disabled on an active
    // object and miss its updates.
    EXPECT_EQ(journal, (std::vector<std::string>{"x.Update", "x.LateUpdate"}));
}

}  // namespace
}  // namespace platform::testing

namespace platform::testing {
namespace {

// Adds a component to its own object while that object is being destroyed.
class AddsOnDestroy : public Component {
  protected:
    void OnDestroy() override {
        // The component list grows while the object's components are being taken down. The new
        // ones are of the same type, so if each of them got OnDestroy as well, they would add 8,
        // then 64, then 512 more, and the Step would never end.
        for (int i = 0; i < 8; ++i) gameObject()->AddComponent<AddsOnDestroy>();
    }
};

TEST_F(RuntimeTest, OnDestroyMayAddComponentsToItsDyingObject) {
    auto* go = GameObject::Create("Dying");
    go->AddComponent<AddsOnDestroy>();
    Handle<GameObject> h(go);
    Destroy(go);
    rt.Step();
    // The object goes in that same Step, together with the components that were added to it on the
    // way.
    EXPECT_FALSE(h);
    EXPECT_TRUE(rt.Objects().empty());
}

}  // namespace
}  // namespace platform::testing
