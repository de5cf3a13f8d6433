/*
 * Pins how two singleton bases register, find and replace their instance, how ZOVEManager counts
 * pauses, and what text ZOVLogger writes. A scene singleton exists only once a component has been
 * added, and the latest one added wins; the auto-instantiating kind builds its own object on first
 * access. Tests that destroy an object or load a scene step the runtime before they read the
 * accessor again.
 */
#include "framework/common/AutoInstantiateSingletonZOV.h"
#include "framework/common/Singleton.h"
#include "framework/common/ZOVLogger.h"
#include "framework/manager/ZOVEManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "tests/framework/FrameworkFixture.h"

namespace ZOVExtension::testing {
namespace {

using platform::GameObject;

class SceneManagerA : public Singleton<SceneManagerA> {
  public:
    // Filled in during SetUp, so it tells whether the object was already registered at that
    // moment.
    bool sawItselfInSetUp = false;

  protected:
    void SetUp() override { sawItselfInSetUp = Ins() == this; }
};

// Names another class as its T: registering must fail rather than store a wrong object.
class Impostor : public Singleton<SceneManagerA> {};

// Calls its own accessor from SetUp, while the outer Ins() call that creates the object has not
// yet returned. If the object were not known by then, the inner call would start a second
// creation.
class SelfReachingService : public AutoInstantiateSingletonZOV<SelfReachingService> {
  public:
    static constexpr std::string_view ClassName = "SelfReachingService";
    SelfReachingService* seenInSetUp = nullptr;

  protected:
    void SetUp() override { seenInSetUp = Ins(); }
};

using SingletonTest = FrameworkTest;

TEST_F(SingletonTest, SceneSingletonRegistersLastCreatedAndNeverCreates) {
    EXPECT_EQ(SceneManagerA::Ins(), nullptr);
    auto* first = GameObject::Create("First")->AddComponent<SceneManagerA>();
    EXPECT_EQ(SceneManagerA::Ins(), first);
    EXPECT_TRUE(first->sawItselfInSetUp);

    auto* second = GameObject::Create("Second")->AddComponent<SceneManagerA>();
    EXPECT_EQ(SceneManagerA::Ins(), second);

    // Destroying the earlier one leaves the later one registered.
    platform::Destroy(first->gameObject());
    rt.Step();
    EXPECT_EQ(SceneManagerA::Ins(), second);

    platform::Destroy(second->gameObject());
    rt.Step();
    EXPECT_EQ(SceneManagerA::Ins(), nullptr);
    // Looks past the accessor: the component itself must be gone from the runtime, not just its
    // registration.
    EXPECT_EQ(platform::FindObjectOfType<SceneManagerA>(), nullptr);
}

TEST_F(SingletonTest, SubclassOfAnotherTypeFailsToRegister) {
    platform::LogCapture log;
    GameObject::Create("Wrong")->AddComponent<Impostor>();
    EXPECT_EQ(SceneManagerA::Ins(), nullptr);
    // The mismatch is reported once and nothing is stored, so the accessor above stays null.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
}

TEST_F(SingletonTest, AutoSingletonCreatesOneNamedPersistentObject) {
    ZOVEManager* manager = ZOVEManager::Ins();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "[ZOV Extension] ZOVEManager");
    EXPECT_EQ(ZOVEManager::Ins(), manager);
    EXPECT_EQ(manager->gameObject()->SceneId(), platform::Runtime::kPersistentScene);

    // An empty scene is enough here: what matters is that the manager keeps its address across a
    // scene load.
    rt.RegisterScene("World", [] {});
    ASSERT_TRUE(platform::SceneManager::LoadScene("World"));
    rt.Step();
    EXPECT_EQ(ZOVEManager::Ins(), manager);
}

TEST_F(SingletonTest, AutoSingletonPlacedInSceneIsNotTheInstanceAndDestroyedOneIsRecreated) {
    auto* placed = GameObject::Create("Placed")->AddComponent<ZOVEManager>();
    ZOVEManager* created = ZOVEManager::Ins();
    EXPECT_NE(created, placed);

    platform::Destroy(created->gameObject());
    rt.Step();
    ZOVEManager* fresh = ZOVEManager::Ins();
    ASSERT_NE(fresh, nullptr);
    // Compared with the placed object and not with the destroyed one, whose address may have been
    // reused.
    EXPECT_NE(fresh->gameObject(), placed->gameObject());
    EXPECT_EQ(fresh->gameObject()->name(), "[ZOV Extension] ZOVEManager");
}

TEST_F(SingletonTest, SetUpReachingItsOwnAccessorGetsTheObjectUnderConstruction) {
    SelfReachingService* service = SelfReachingService::Ins();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->seenInSetUp, service);
    // Equal pointers alone would not reveal an extra object left behind by the inner call, so the
    // live components are counted too.
    EXPECT_EQ(platform::FindObjectsOfType<SelfReachingService>().size(), 1u);
    EXPECT_EQ(SelfReachingService::Ins(), service);
}

using PauseCounterTest = FrameworkTest;

TEST_F(PauseCounterTest, NestedPausesHoldGameTimeUntilTheLastUnpause) {
    ZOVEManager* m = ZOVEManager::Ins();
    // A scale other than 1 shows that the last unpause brings back the requested scale and not a
    // default.
    m->SetTimeScale(2.0f);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 2.0f);

    m->Pause();
    m->Pause();
    // Two pauses and one unpause leave a count of 1, so time must still stand.
    m->UnPause();
    EXPECT_TRUE(m->IsPaused());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
    const float frozen = platform::Time::time();
    // Frames go on running while paused; only game time has to stay where it was.
    rt.Run(5);
    EXPECT_FLOAT_EQ(platform::Time::time(), frozen);

    m->UnPause();
    EXPECT_FALSE(m->IsPaused());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 2.0f);
    rt.Run(1);
    EXPECT_GT(platform::Time::time(), frozen);
}

TEST_F(PauseCounterTest, UnmatchedUnpauseGoesNegativeAndTheNextPauseOnlyReturnsToZero) {
    ZOVEManager* m = ZOVEManager::Ins();
    m->UnPause();
    EXPECT_EQ(m->numPaused, -1);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);

    m->Pause();
    EXPECT_EQ(m->numPaused, 0);
    EXPECT_FALSE(m->IsPaused());
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f);
}

TEST(ZOVLoggerTest, WrapsContentInTheColourTagWithoutAlpha) {
    platform::LogCapture log;
    // Red 1.0 becomes FF and the two zeros 00, while the alpha of 0.5 leaves no trace in the tag.
    ZOVLogger::Log("ok", platform::Color(1.0f, 0.0f, 0.0f, 0.5f));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::Info);
    EXPECT_EQ(log.Lines()[0].text, "<color=#FF0000>ok</color>");
}

}  // namespace
}  // namespace ZOVExtension::testing
