/*
 * Exercises the coroutines that components start with StartCoroutine and that rt resumes as frames
 * pass. A routine runs up to its first wait inside the StartCoroutine call, then goes on when the
 * frame, time, condition or child routine it awaits is done. Counters and string logs record the
 * progress, so the expected values include that synchronous first stretch. Routines are stopped
 * through a handle, the host component or the host's active state; a stop also reaches an awaited
 * child, though a child that is running at that moment goes on to its next wait.
 */
#include <functional>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {
namespace {

class Host : public Component {
  public:
    std::vector<std::string> log;
    bool flag = false;

    Routine Sequence() {
        log.push_back("begin");
        co_await NextFrame();
        log.push_back("after-frame@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds(0.5);
        log.push_back("after-seconds");
    }
    Routine Counting(int* counter) {
        for (;;) {
            // Counts before waiting, so the start itself gives 1 and each later frame adds one.
            ++*counter;
            co_await NextFrame();
        }
    }
    Routine ZeroWaits(int* counter) {
        for (;;) {
            ++*counter;
            co_await WaitForSeconds(0);
        }
    }
    Routine Child() {
        log.push_back("child-begin");
        co_await NextFrame();
        log.push_back("child-end");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent-after-child");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame();
        log.push_back("eof@" + std::to_string(Time::frameCount()));
    }
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        log.push_back("until");
    }
    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
    Routine GameWait(bool* done) {
        co_await WaitForSeconds(1.0);
        *done = true;
    }
    Routine RealWait(bool* done) {
        co_await WaitForSecondsRealtime(1.0);
        *done = true;
    }
};

TEST_F(RuntimeTest, RoutineStartsSynchronouslyAndWaitsCostFrames) {
    auto* h = GameObject::Create("H")->AddComponent<Host>();
    h->StartCoroutine(h->Sequence());
    EXPECT_EQ(h->log, (std::vector<std::string>{"begin"}));
    rt.Step();
    EXPECT_EQ(h->log.back(), "after-frame@1");
    // The half second runs from frame 1. After 29 more frames 29/60 = 0.483 s have passed, and
    // after 31 it is 0.517 s, so the wait ends within the next two.
    rt.Run(29);  // 0.483 s of game time later
    EXPECT_EQ(h->log.size(), 2u);
    rt.Run(2);
    EXPECT_EQ(h->log.back(), "after-seconds");
}

TEST_F(RuntimeTest, ZeroLengthWaitsCannotFreezeAFrame) {
    auto* h = GameObject::Create("H")->AddComponent<Host>();
    int counter = 0;
    h->StartCoroutine(h->ZeroWaits(&counter));
    rt.Run(5);
    EXPECT_EQ(counter, 6);  // the synchronous start, then one per frame
}

TEST_F(RuntimeTest, EndOfFrameResumesInTheSameFrame) {
    auto* h = GameObject::Create("H")->AddComponent<Host>();
    h->StartCoroutine(h->EndOfFrame());
    // An end-of-frame wait made before the frame ends in that frame, which is why the entry reads
    // 1; NextFrame followed by another wait would cost more.
    rt.Step();
    EXPECT_EQ(h->log, (std::vector<std::string>{"eof@1"}));
}

TEST_F(RuntimeTest, NestedRoutineRunsToItsEndBeforeParentGoesOn) {
    auto* h = GameObject::Create("H")->AddComponent<Host>();
    h->StartCoroutine(h->Parent());
    EXPECT_EQ(h->log, (std::vector<std::string>{"child-begin"}));
    rt.Run(3);
    EXPECT_EQ(h->log, (std::vector<std::string>{"child-begin", "child-end", "parent-after-child"}));
}

TEST_F(RuntimeTest, WaitUntilIsTestedEachFrame) {
    auto* h = GameObject::Create("H")->AddComponent<Host>();
    h->StartCoroutine(h->Until());
    rt.Run(3);
    EXPECT_TRUE(h->log.empty());
    h->flag = true;
    rt.Step();
    EXPECT_EQ(h->log, (std::vector<std::string>{"until"}));
}

TEST_F(RuntimeTest, GameTimeWaitsFreezeAtTimeScaleZeroRealTimeWaitsDoNot) {
    auto* h = GameObject::Create("H")->AddComponent<Host>();
    bool game = false, real = false;
    Time::SetTimeScale(0.0f);
    h->StartCoroutine(h->GameWait(&game));
    h->StartCoroutine(h->RealWait(&real));
    // 120 frames are two real seconds, enough for the one-second real wait. The game wait has used
    // up nothing, so it needs its full second afterwards: 61 frames, or about 1.017 s.
    rt.Run(120);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1.0f);
    rt.Run(61);
    EXPECT_TRUE(game);
}

TEST_F(RuntimeTest, DeactivationStopsRoutinesOfObjectAndDescendantsForGood) {
    auto* parent = GameObject::Create("P");
    auto* child = GameObject::Create("C");
    child->transform()->SetParent(parent->transform());
    auto* hp = parent->AddComponent<Host>();
    auto* hc = child->AddComponent<Host>();
    int a = 0, b = 0;
    auto handle = hp->StartCoroutine(hp->Counting(&a));
    hc->StartCoroutine(hc->Counting(&b));
    rt.Run(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
    parent->SetActive(false);
    // The stop takes effect inside SetActive, without waiting for a frame, and it is final: the
    // counters stay at 3, from the start and two frames.
    EXPECT_FALSE(handle.IsRunning());
    parent->SetActive(true);  // reactivating does not resume them
    rt.Run(3);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 3);
}

TEST_F(RuntimeTest, StartingOnInactiveHostDoesNothing) {
    auto* go = GameObject::Create("H");
    auto* h = go->AddComponent<Host>();
    go->SetActive(false);
    int counter = 0;
    auto handle = h->StartCoroutine(h->Counting(&counter));
    // Not even the first stretch runs on an inactive host, and the returned handle can still be
    // asked and reads as not running.
    EXPECT_EQ(counter, 0);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RuntimeTest, StopByHandleAndFailureInsideRoutine) {
    LogCapture log;
    auto* h = GameObject::Create("H")->AddComponent<Host>();
    int counter = 0;
    auto counting = h->StartCoroutine(h->Counting(&counter));
    auto failing = h->StartCoroutine(h->Failing());
    rt.Step();
    EXPECT_TRUE(log.Contains("routine failed"));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(counting.IsRunning());
    h->StopCoroutine(counting);
    rt.Run(2);
    // One from the start and one from the single frame before the stop. The failing routine on the
    // same host ended alone and did not take this one with it.
    EXPECT_EQ(counter, 2);
}

TEST_F(RuntimeTest, DestroyedHostEndsItsRoutinesSilently) {
    auto* go = GameObject::Create("H");
    auto* h = go->AddComponent<Host>();
    int counter = 0;
    auto handle = h->StartCoroutine(h->Counting(&counter));
    Destroy(go);
    rt.Run(3);
    EXPECT_FALSE(handle.IsRunning());
    // At most the start and one resume, since the host is gone by the end of the first frame.
    EXPECT_LE(counter, 2);
}

class Nesting : public Component {
  public:
    std::vector<std::string> log;
    // Borrows a vector that lives in the awaiting routine's frame, so that frame may not be freed
    // while this routine can still run.
    Routine Inner(std::vector<int>& outerLocal) {
        co_await NextFrame();
        outerLocal.push_back(1);  // the outer frame must still exist here
        log.push_back("inner-end");
    }
    Routine Outer() {
        std::vector<int> local;
        co_await Inner(local);
        log.push_back("outer-end");
    }
    Routine StopsOuterFromInner(RoutineHandle* outer) {
        // Stops the routine that is awaiting this one, before this one has reached a wait. It is
        // still running, so it only ends at the NextFrame below and never logs.
        outer->Stop();
        co_await NextFrame();
        log.push_back("inner-end");
    }
    Routine OuterStoppedByInner(RoutineHandle* self) {
        co_await NextFrame();  // so that the handle is known when the child starts
        co_await StopsOuterFromInner(self);
        log.push_back("outer-end");
    }
    Routine Independent() {
        co_await NextFrame();
        co_await NextFrame();
        log.push_back("independent-end");
    }
    Routine WaitsForOther(RoutineHandle other) {
        co_await WaitForRoutine(other);
        log.push_back("waiter-end");
    }
};

TEST_F(RuntimeTest, StoppingARoutineStopsTheChildItAwaits) {
    auto* n = GameObject::Create("N")->AddComponent<Nesting>();
    auto outer = n->StartCoroutine(n->Outer());
    outer.Stop();
    rt.Run(3);
    EXPECT_TRUE(n->log.empty());

    // Stopped by its own child during the child's first stretch.
    RoutineHandle self;
    // The handle is passed by address because it is assigned only after StartCoroutine returns.
    // The routine first reads it one frame later, when self is already filled in.
    self = n->StartCoroutine(n->OuterStoppedByInner(&self));
    rt.Run(3);
    EXPECT_FALSE(self.IsRunning());
    EXPECT_TRUE(n->log.empty());

    // A routine waited for by handle is not the waiter's own: it runs on.
    auto other = n->StartCoroutine(n->Independent());
    auto waiter = n->StartCoroutine(n->WaitsForOther(other));
    // Stopping the waiter ends only the waiter. Four frames are then enough for the other routine
    // to pass its two NextFrame waits.
    waiter.Stop();
    rt.Run(4);
    EXPECT_EQ(n->log, (std::vector<std::string>{"independent-end"}));
}

TEST_F(RuntimeTest, FailingWaitConditionEndsTheRoutineWithOneError) {
    LogCapture log;
    auto* h = GameObject::Create("H")->AddComponent<Host>();
    int tests = 0;
    // The host and the counter are parameters, not captures. Parameters are kept in the
    // coroutine's frame, while captures would live in the lambda object, a temporary that is gone
    // after this statement.
    auto handle = h->StartCoroutine([](Host* host, int* count) -> Routine {
        co_await WaitUntil([count]() -> bool {
            ++*count;
            throw std::runtime_error("condition failed");
        });
        host->log.push_back("after");
    }(h, &tests));
    rt.Run(5);
    EXPECT_FALSE(handle.IsRunning());
    // Five frames pass but the condition is tested once: its exception ends the routine, so it is
    // neither retried nor logged again.
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(h->log.empty());
}

// Three routines deep, each awaiting the next; the innermost, resumed by the scheduler while the others wait,
// stops the outermost one and then still uses what it borrowed from the frames above it.
class StopsItsParents : public Component {
  public:
    std::function<void(StopsItsParents*)> stop;
    RoutineHandle outer;
    std::vector<std::string> log;

    // Both references point into the suspended frames of Outer and Middle, and they have to stay
    // valid until this routine yields, even after stop has been called.
    Routine Inner(std::vector<std::string>& outerLog, const std::string& middleName) {
        co_await NextFrame();
        stop(this);
        outerLog.push_back(middleName + " still there");  // both frames above must still exist here
        // Copied into the member before the wait, because the local of Outer goes away with its
        // frame at the next yield.
        log = outerLog;
        co_await NextFrame();
        log.push_back("inner went on");
    }
    Routine Middle(std::vector<std::string>& outerLog) {
        const std::string name = "middle";
        co_await Inner(outerLog, name);
        log.push_back("middle went on");
    }
    Routine Outer() {
        std::vector<std::string> local{"outer"};
        co_await Middle(local);
        log.push_back("outer went on");
    }
};

TEST_F(RuntimeTest, ARunningChildMayStopItsParentsWhichGoWhenItYields) {
    const struct {
        const char* how;
        std::function<void(StopsItsParents*)> stop;
    } cases[] = {
        {"deactivating the host", [](StopsItsParents* c) { c->gameObject()->SetActive(false); }},
        {"stopping every routine of the host", [](StopsItsParents* c) { c->StopAllCoroutines(); }},
        {"stopping the outermost by handle", [](StopsItsParents* c) { c->outer.Stop(); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.how);
        auto* c = GameObject::Create("H")->AddComponent<StopsItsParents>();
        c->stop = each.stop;
        // Inner calls stop only after its NextFrame, so outer is already assigned when the third
        // case uses it.
        c->outer = c->StartCoroutine(c->Outer());
        rt.Run(4);
        EXPECT_FALSE(c->outer.IsRunning());
        // The log ends with the stretch that was running when the stop came. None of the three
        // routines adds its own "went on" line, however the stop was made.
        EXPECT_EQ(c->log, (std::vector<std::string>{"outer", "middle still there"}));
    }
}

}  // namespace
}  // namespace platform::testing
