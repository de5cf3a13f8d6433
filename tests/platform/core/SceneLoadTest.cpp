/*
 * Loads a scene, at once or queued, while components make, move or step objects, then checks which
 * objects are gone, which remain and which callbacks ran. The helper components start the change
 * from inside OnDisable, OnDestroy or Update. The tests look objects up by name and search the
 * journal, where Recorder writes entries such as "made.OnDestroy". A queued load needs an
 * rt.Step() before its result can be checked; an immediate load outside a step does not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {
namespace {

// Leaves something behind when it goes, as a destroy handler that drops loot or an effect does.
class SpawnsOnDestroy : public Component {
  public:
    // Read in OnDestroy, so it has to be set before the load begins.
    bool persistent = false;
    void OnDisable() override { GameObject::Create("MadeOnDisable"); }
    void OnDestroy() override {
        auto* made = GameObject::Create(persistent ? "KeptOnDestroy" : "MadeOnDestroy");
        if (persistent) SceneManager::DontDestroyOnLoad(made);
        made->AddComponent<Recorder>(journal, persistent ? "kept" : "made");
    }
    // Borrowed from the fixture and handed on to the Recorder made in OnDestroy, so it must be set
    // before this component goes.
    std::vector<std::string>* journal = nullptr;
};

TEST_F(RuntimeTest, ObjectsMadeWhileASceneGoesGoWithIt) {
    rt.RegisterScene("Next", [] { GameObject::Create("Fresh"); });
    // Both passes share one runtime, so each has to clear what the next one would otherwise find.
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "async" : "immediate");
        journal.clear();
        auto* a = GameObject::Create("A")->AddComponent<SpawnsOnDestroy>();
        a->journal = &journal;
        auto* b = GameObject::Create("B")->AddComponent<SpawnsOnDestroy>();
        b->journal = &journal;
        // A keeps the default, so a single load covers both an object that goes with the scene and
        // one that outlives it.
        b->persistent = true;
        if (async) {
            SceneManager::LoadSceneAsync("Next");
            // LoadSceneAsync queues the load; this step carries it out.
            rt.Step();
        } else {
            ASSERT_TRUE(SceneManager::LoadScene("Next"));
        }
        EXPECT_EQ(GameObject::Find("MadeOnDestroy"), nullptr);
        EXPECT_EQ(GameObject::Find("MadeOnDisable"), nullptr);
        EXPECT_NE(GameObject::Find("KeptOnDestroy"), nullptr);  // persistent ones stay
        EXPECT_NE(GameObject::Find("Fresh"), nullptr);
        // What was made during the teardown got its own steps before it went.
        EXPECT_NE(std::find(journal.begin(), journal.end(), "made.OnDestroy"), journal.end());
        // A leftover survivor would satisfy the Find in the second pass by itself. The step lets
        // the deferred destroy finish.
        Destroy(GameObject::Find("KeptOnDestroy"));
        rt.Step();
    }
}

// Moves one root under another while the scene goes.
class AdoptsOnDestroy : public Component {
  public:
    Transform* child = nullptr;
    Transform* parent = nullptr;
    void OnDestroy() override { child->SetParent(parent); }
};

TEST_F(RuntimeTest, RootMovedUnderAnotherWhileTheSceneGoesGetsItsStepsOnce) {
    rt.RegisterScene("Next", [] {});
    auto* mover = GameObject::Create("Mover")->AddComponent<AdoptsOnDestroy>();
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->AddComponent<Recorder>(&journal, "child");
    mover->parent = parent->transform();
    mover->child = child->transform();
    ASSERT_TRUE(SceneManager::LoadScene("Next"));
    // Exactly one: 0 would mean the moved root was skipped, 2 that it was reached both as a root
    // and as a child.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "child.OnDestroy"), 1);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

// Loads a scene at once from its per-frame step; another component is still to be stepped in that pass.
class LoadsInUpdate : public Component {
  public:
    void Update() override {
        // Both halves of the comma expression belong to the if. The flag is set before the call,
        // so this component asks for one load however often it is stepped.
        if (!loaded) loaded = true, SceneManager::LoadScene("Next");
    }
    bool loaded = false;
};

TEST_F(RuntimeTest, ImmediateLoadFromAStepIsRefusedAndQueuedUntilTheNextFrame) {
    // Collects the usage error so the test can go on and inspect it; the death test below has no
    // such collector.
    RecordedUsageErrors errors;
    LogCapture log;
    rt.RegisterScene("Next", [] { GameObject::Create("Fresh"); });
    GameObject::Create("Loader")->AddComponent<LoadsInUpdate>();
    // Made after the loader, so its Update comes later in the same walk.
    GameObject::Create("Later")->AddComponent<Recorder>(&journal, "later");
    rt.Step();
    // The pass went on over objects that an immediate load would have freed under it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "later.Update"), 1);
    EXPECT_EQ(GameObject::Find("Fresh"), nullptr);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("LoadSceneAsync"), std::string::npos);
    EXPECT_TRUE(log.Contains("LoadSceneAsync"));
    rt.Step();
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
    EXPECT_EQ(GameObject::Find("Later"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Next");
    // Still one, so carrying out the queued load raised no second error.
    EXPECT_EQ(errors.messages.size(), 1u);
}

TEST_F(RuntimeTest, ImmediateLoadFromAStepStopsDebugBuilds) {
#ifdef NDEBUG
    GTEST_SKIP() << "release builds log the refusal and queue the load";
#else
    // In this style the child process runs the test afresh up to the death statement, so the scene
    // and loader are set up there and not in the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            rt.RegisterScene("Next", [] {});
            GameObject::Create("Loader")->AddComponent<LoadsInUpdate>();
            rt.Step();
        },
        "use SceneManager::LoadSceneAsync");
#endif
}

TEST_F(RuntimeTest, ImmediateLoadOutsideAFrameStillLoadsAtOnce) {
    RecordedUsageErrors errors;
    rt.RegisterScene("Next", [] { GameObject::Create("Fresh"); });
    // A finished frame comes first, so the load also shows that the runtime no longer counts
    // itself as inside a step.
    rt.Step();
    EXPECT_TRUE(SceneManager::LoadScene("Next"));
    EXPECT_NE(GameObject::Find("Fresh"), nullptr);
    EXPECT_TRUE(errors.messages.empty());
}

}  // namespace
}  // namespace platform::testing
