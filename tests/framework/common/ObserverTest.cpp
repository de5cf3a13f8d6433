/*
 * Checks callbacks kept under text names, and a gate that opens once in a row of calls. The
 * observer tests register lambdas with the address of a local int as the key, fire a name with
 * PatchEvent and read from a vector or counters which lambdas ran. The trigger test sends the same
 * register, fire and unregister sequence through a component on a game object. The last test needs
 * no observer: it compares a FrameDelayer's answers, call by call, with a table.
 */
#include <vector>

#include "framework/common/AnimationEventTrigger.h"
#include "framework/common/FrameDelayer.h"
#include "framework/common/Observer.h"
#include "tests/framework/FrameworkFixture.h"

namespace ZOVExtension::testing {
namespace {

TEST(ObserverTest, RegistrationsRunInOrderAndUnregisterTakesBackTheLast) {
    Observer observer;
    std::vector<int> runs;
    int hit = 0, step = 0;
    observer.RegisterEvent("Action", &hit, [&] { runs.push_back(1); });
    observer.RegisterEvent("Action", &step, [&] { runs.push_back(2); });
    observer.RegisterEvent("Action", &hit, [&] { runs.push_back(3); });
    observer.PatchEvent("Action");
    EXPECT_EQ(runs, (std::vector<int>{1, 2, 3}));

    runs.clear();
    // Callbacks 1 and 3 share the key &hit. One unregister drops just the later of them, so 1 and
    // 2 still run.
    observer.UnregisterEvent("Action", &hit);
    observer.PatchEvent("Action");
    EXPECT_EQ(runs, (std::vector<int>{1, 2}));
}

TEST(ObserverTest, NamesAreExactAndIndependent) {
    Observer observer;
    int actions = 0, starts = 0;
    observer.RegisterEvent("Action", &actions, [&] { ++actions; });
    observer.RegisterEvent("StartAction", &starts, [&] { ++starts; });
    // Differs from the registered name in letter case alone, so it must reach nothing.
    observer.PatchEvent("action");
    observer.PatchEvent("Never");
    observer.UnregisterEvent("Never", &actions);
    EXPECT_EQ(actions, 0);
    observer.PatchEvent("StartAction");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(actions, 0);

    observer.UnregisterEvent("Action", &actions);
    observer.PatchEvent("Action");  // emptied entry: nothing runs
    EXPECT_EQ(actions, 0);
    // Registered again so that ClearEvents has a live callback to drop; without it the count would
    // stay 0 anyway.
    observer.RegisterEvent("Action", &actions, [&] { ++actions; });
    observer.ClearEvents();
    observer.PatchEvent("Action");
    EXPECT_EQ(actions, 0);
}

using AnimationEventTriggerTest = FrameworkTest;

TEST_F(AnimationEventTriggerTest, ForwardsClipEventsToItsObserver) {
    auto* trigger = platform::GameObject::Create("Model")->AddComponent<AnimationEventTrigger>();
    int hits = 0;
    trigger->RegisterEvent("Action", &hits, [&] { ++hits; });
    trigger->PatchEvent("Action");
    trigger->UnregisterEvent("Action", &hits);
    trigger->PatchEvent("Action");
    EXPECT_EQ(hits, 1);
}

TEST(FrameDelayerTest, TrueOnceEveryDelayPlusOneCalls) {
    struct Case {
        int delay;
        std::vector<bool> expected;
    };
    // A delay of 2 answers true on calls 3 and 6. Delays of 0 and -1 give true on all calls
    // listed, so a negative delay acts like none.
    for (const Case& c : {Case{2, {false, false, true, false, false, true}}, Case{0, {true, true, true}},
                          Case{-1, {true, true}}}) {
        FrameDelayer delayer;
        delayer.delayNumber = c.delay;
        std::vector<bool> got;
        for (size_t i = 0; i < c.expected.size(); ++i) got.push_back(delayer.Check());
        EXPECT_EQ(got, c.expected) << "delay " << c.delay;
    }
}

}  // namespace
}  // namespace ZOVExtension::testing
