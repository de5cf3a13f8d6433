/*
 * Exercises the tween system through its public handles, with frames stepped by hand at 1/60 s so
 * that every time below is a whole number of frames. A tween is set up by chained calls, advances
 * in the tween pass of each frame, and reports through callbacks that the tests count or write to
 * a journal. The cases cover start values, loops, kill and complete, both clocks, sequences,
 * easing curves and coroutines that wait for a tween. Many of them end or create tweens from
 * inside callbacks, where the order of steps matters most.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/WaitForTween.h"
#include "tests/platform/core/RuntimeFixture.h"

namespace platform::testing {
namespace {

// Seconds rounds to the nearest frame instead of cutting off, so 0.25 gives 15 frames and a
// product like 38.9999 still gives 39. Tests that add up several calls rely on this.
class TweenTest : public RuntimeTest {
  protected:
    Transform* NewTransform(const char* name = "T") { return GameObject::Create(name)->transform(); }
    // 1/60 s frames.
    void Seconds(double s) { rt.Run(int(s * 60.0 + 0.5)); }
};

TEST_F(TweenTest, MovesWithDefaultOutQuadAndEndsExactlyAtTheTarget) {
    Transform* t = NewTransform();
    int completions = 0;
    Tween::Move(t, {10, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
    Seconds(0.25);
    // Out-quad at half time: 0.75 of the way.
    EXPECT_NEAR(t->position().x, 7.5f, 1e-3f);
    Seconds(0.25);
    // Compared exactly, not nearly: the last update has to land on the target itself, without a
    // rounding remainder.
    EXPECT_EQ(t->position(), Vector3(10, 0, 0));
    EXPECT_EQ(completions, 1);
    Seconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, StartValuesAreCapturedAtTheFirstUpdate) {
    Transform* t = NewTransform();
    Tween::MoveLocal(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    t->SetLocalPosition({5, 0, 0});  // moved before the first update: the tween starts from here
    // Halfway from 5 to 10 is 7.5. Had the start been taken when the tween was created, at 0, the
    // result would be 5.
    Seconds(0.5);
    EXPECT_NEAR(t->localPosition().x, 7.5f, 1e-3f);
}

// One way of looping a move from 0 to 1, with the place where it must stop. Restart ends at 1,
// Yoyo at 0 after an even number of loops and at 1 after an odd one, and Incremental adds the
// distance each time, so three loops end at 3. The last loop counts as a step too.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    float expectedEnd;
    int expectedSteps;
};

// TweenTest is not a parameterised fixture, so the parameter interface is mixed in here.
class TweenLoopTest : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopTest, CompletesExactlyOnceAfterTheLastLoop) {
    const LoopCase& c = GetParam();
    Transform* t = NewTransform();
    int completions = 0;
    int steps = 0;
    Tween::MoveLocalX(t, 1.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completions; });
    // Stops 0.1 s before the end and then goes 0.1 s past it. With three loops of 0.5 s that is
    // frame 84, then frame 96, around the end at frame 90.
    Seconds(0.5 * c.loops - 0.1);
    EXPECT_EQ(completions, 0);
    Seconds(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(steps, c.expectedSteps);
    EXPECT_NEAR(t->localPosition().x, c.expectedEnd, 1e-4f);
    Seconds(2);
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Loops, TweenLoopTest,
                         ::testing::Values(LoopCase{"Restart3", LoopType::Restart, 3, 1.0f, 3},
                                           LoopCase{"Yoyo2", LoopType::Yoyo, 2, 0.0f, 2},
                                           LoopCase{"Yoyo3", LoopType::Yoyo, 3, 1.0f, 3},
                                           LoopCase{"Incremental3", LoopType::Incremental, 3, 3.0f, 3}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(TweenTest, EndlessLoopsNeverCompleteUntilCompleteIsCalled) {
    Transform* t = NewTransform();
    int completions = 0;
    auto h = Tween::MoveLocalX(t, 1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    Seconds(10);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completions, 0);
    h.Complete();
    // The second call finds the tween already ended and must not fire the callback again.
    h.Complete();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, KillFiresNothingAndIsSafeInsideOwnCallbacks) {
    Transform* t = NewTransform();
    int completions = 0;
    // Declared before the tween is made, because the callback captures it by reference. The
    // callback first runs in a later step, when the handle has been assigned.
    TweenHandle h;
    h = Tween::MoveLocalX(t, 1.0f, 0.5f).OnUpdate([&] { h.Kill(); }).OnComplete([&] { ++completions; });
    rt.Step();
    EXPECT_FALSE(h.IsActive());
    Seconds(1);
    EXPECT_EQ(completions, 0);

    // Kill inside on-complete: the completion is not repeated and nothing breaks.
    TweenHandle h2;
    h2 = Tween::MoveLocalX(t, 2.0f, 0.1f).OnComplete([&] {
        ++completions;
        h2.Kill();
        h2.Complete();
    });
    Seconds(0.5);
    // The one completion comes from the second tween; the killed one added none, and Complete
    // inside its own completion did not call back into it.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndFiresOnce) {
    Transform* t = NewTransform();
    int completions = 0;
    auto h = Tween::MoveLocal(t, {3, 0, 0}, 5.0f).OnComplete([&] { ++completions; });
    h.Complete();  // before its first update: start values are taken now
    EXPECT_EQ(t->localPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(completions, 1);
    h.Complete();
    // Kill(true) completes a tween before ending it, but this one has already ended, so nothing
    // fires.
    h.Kill(true);
    Seconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
    Transform* t = NewTransform();
    int completions = 0;
    // Endless loops of zero length could never reach an end, so the zero duration wins over the
    // -1. Completion still waits for the first update and does not happen during the setup.
    Tween::MoveLocal(t, {4, 0, 0}, 0.0f).SetLoops(-1).OnComplete([&] { ++completions; });
    EXPECT_EQ(completions, 0);
    rt.Step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(t->localPosition(), Vector3(4, 0, 0));
}

TEST_F(TweenTest, SpeedBasedDurationIsFixedAtStart) {
    Transform* t = NewTransform();
    int completions = 0;
    // 10 units at 5 units/s: 2 s, whatever happens to the distance afterwards.
    auto h = Tween::MoveLocal(t, {10, 0, 0}, 5.0f).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
    });
    rt.Step();
    // The 5.0 passed as duration is read as a speed, and the real duration is known only once the
    // first update has measured the distance: 10 / 5 = 2.
    EXPECT_FLOAT_EQ(h.Duration(), 2.0f);
    Seconds(1.0);
    // One step plus 60 frames makes 61 frames, so the position is 5 * 61 / 60, one frame's travel
    // past 5.
    EXPECT_NEAR(t->localPosition().x, 5.0f + 5.0f / 60.0f, 1e-3f);
    // 58 more frames bring the count to 119 of 120, so the single step after this one is the one
    // that completes.
    Seconds(1.0 - 2.0 / 60.0);
    EXPECT_EQ(completions, 0);
    rt.Step();
    EXPECT_EQ(completions, 1);

    // A distance of 0 completes on the first update.
    int zero = 0;
    Tween::MoveLocal(t, t->localPosition(), 5.0f).SetSpeedBased().OnComplete([&] { ++zero; });
    rt.Step();
    EXPECT_EQ(zero, 1);
}

TEST_F(TweenTest, DestroyedTargetOrLinkEndsTheTweenSilently) {
    Transform* a = NewTransform("A");
    GameObject* owner = GameObject::Create("Owner");
    Transform* b = NewTransform("B");
    int calls = 0;
    auto onA = Tween::MoveLocalX(a, 1.0f, 1.0f).OnComplete([&] { ++calls; }).OnUpdate([&] {});
    // This tween's target stays alive; only the linked owner is destroyed, and that alone has to
    // end it.
    auto onB = Tween::MoveLocalX(b, 1.0f, 1.0f).SetLink(owner).OnComplete([&] { ++calls; });
    Seconds(0.3);
    Destroy(a->gameObject());
    Destroy(owner);
    Seconds(1.5);
    EXPECT_FALSE(onA.IsActive());
    EXPECT_FALSE(onB.IsActive());
    EXPECT_EQ(calls, 0);
    // It stopped where it was, without jumping to the end value.
    EXPECT_LT(b->localPosition().x, 1.0f);
}

TEST_F(TweenTest, InactiveTargetKeepsTweening) {
    Transform* t = NewTransform();
    t->gameObject()->SetActive(false);
    Tween::MoveLocalX(t, 1.0f, 0.5f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
}

TEST_F(TweenTest, GameTimeFreezesAtTimeScaleZeroRealTimeDoesNot) {
    Transform* game = NewTransform("G");
    Transform* real = NewTransform("R");
    Time::SetTimeScale(0.0f);
    Tween::MoveLocalX(game, 1.0f, 0.5f);
    int fired = 0;
    // The true here, like the last argument of DelayedCall below, selects real time, which runs on
    // at a time scale of 0.
    Tween::MoveLocalX(real, 1.0f, 0.5f).SetUpdate(true);
    Tween::DelayedCall(
        0.5f, [&] { ++fired; }, true);
    Seconds(1);
    EXPECT_FLOAT_EQ(game->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(real->localPosition().x, 1.0f);
    EXPECT_EQ(fired, 1);
    Time::SetTimeScale(1.0f);
    // The paused tween still needs its full 0.5 s. The second spent at scale 0 is not made up for
    // afterwards.
    Seconds(0.5);
    EXPECT_FLOAT_EQ(game->localPosition().x, 1.0f);
}

// In frame 1 it makes a tween whose start callback makes another, and each writes the frame it
// started in to the journal. Target and journal must be set before the first step.
class Spawner : public Component {
  public:
    Transform* target = nullptr;
    std::vector<std::string>* journal = nullptr;
    void Update() override {
        if (Time::frameCount() != 1) return;
        // Made before the tween pass: updated in this frame's pass. The one made inside that pass waits.
        Tween::MoveLocalX(target, 1.0f, 1.0f).OnStart([this] {
            journal->push_back("outer@" + std::to_string(Time::frameCount()));
            Tween::MoveLocalY(target, 1.0f, 1.0f).OnStart([this] {
                journal->push_back("inner@" + std::to_string(Time::frameCount()));
            });
        });
    }
};

TEST_F(TweenTest, TweenMadeDuringThePassStartsInTheNextOne) {
    auto* s = GameObject::Create("S")->AddComponent<Spawner>();
    s->target = NewTransform();
    s->journal = &journal;
    rt.Run(3);
    // Component updates run before the tween pass, so the outer tween starts in frame 1. The inner
    // one is born during that pass and starts only in frame 2.
    EXPECT_EQ(journal, (std::vector<std::string>{"outer@1", "inner@2"}));
}

// Both tweens write the same x, so the order also decides whose value stays at the end of a frame:
// the one created later.
TEST_F(TweenTest, UpdatesInCreationOrder) {
    Transform* t = NewTransform();
    Tween::MoveLocalX(t, 5.0f, 1.0f).OnUpdate([&] { journal.push_back("first"); });
    Tween::MoveLocalX(t, 7.0f, 1.0f).OnUpdate([&] { journal.push_back("second"); });
    rt.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, KillByIdAndTarget) {
    Transform* t = NewTransform();
    Transform* other = NewTransform("O");
    // Three ids that are easy to mix up: a text, the bare number at its end, and a longer text
    // that begins with it. Each Kill must return 1, so only an exact match of kind and content
    // counts.
    auto a = Tween::MoveLocalX(t, 1.0f, 1.0f).SetId("toggle_7");
    auto b = Tween::MoveLocalY(t, 1.0f, 1.0f).SetId(7);
    auto c = Tween::MoveLocalY(other, 1.0f, 1.0f).SetId("toggle_7x");
    EXPECT_TRUE(Tween::IsTweening("toggle_7"));
    EXPECT_EQ(Tween::Kill("toggle_7"), 1);
    EXPECT_FALSE(a.IsActive());
    EXPECT_TRUE(b.IsActive());
    EXPECT_EQ(Tween::Kill(7), 1);
    EXPECT_TRUE(c.IsActive());
    EXPECT_EQ(Tween::KillTarget(other), 1);
    EXPECT_EQ(Tween::ActiveCount(), 0);

    // A long id is the tween's own copy: the text it came from may change or go; the same text matches,
    // the number of the same digits does not.
    std::string text = "loop_transform_animation_" + std::to_string(1234567);
    auto d = Tween::MoveLocalX(t, 1.0f, 1.0f).SetId(text);
    // Overwrites the characters with the same length, so a tween that only pointed at this string
    // would now see a row of x.
    text.assign(text.size(), 'x');
    EXPECT_EQ(d.Id(), TweenId(std::string("loop_transform_animation_1234567")));
    EXPECT_EQ(Tween::Kill(TweenId(1234567)), 0);
    EXPECT_EQ(Tween::Kill(TweenId(text)), 0);
    EXPECT_TRUE(Tween::IsTweening(std::string("loop_transform_animation_") + "1234567"));
    EXPECT_EQ(Tween::Kill("loop_transform_animation_1234567"), 1);
    EXPECT_FALSE(d.IsActive());
}

TEST_F(TweenTest, DelayWaitsOnTheTweensClockAndCapturesAfterIt) {
    Transform* t = NewTransform();
    Tween::MoveLocalX(t, 10.0f, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    Seconds(0.4);
    t->SetLocalPosition({8, 0, 0});
    Seconds(0.1);
    EXPECT_FLOAT_EQ(t->localPosition().x, 8.0f);
    Seconds(0.25);
    // The start was taken when the delay ended, at 8, so half of the way to 10 is 9. A start taken
    // at creation would give 5.
    EXPECT_NEAR(t->localPosition().x, 9.0f, 1e-3f);
}

TEST_F(TweenTest, RotationModes) {
    Transform* fast = NewTransform("F");
    Transform* spin = NewTransform("S");
    fast->SetLocalEulerAngles({0, 350, 0});
    // From 350 to 10 the short way is +20 degrees, which passes 0 at half time; the long way of
    // -340 would be at 180 then.
    Tween::RotateLocal(fast, {0, 10, 0}, 1.0f).SetEase(Ease::Linear);
    // As an orientation, 360 degrees equals the start, so a move to a target would stand still.
    // LocalAxisAdd turns by the angle instead, giving 180 at half time and the identity at the
    // end.
    Tween::RotateLocal(spin, {0, 360, 0}, 1.0f, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
    Seconds(0.5);
    // The shortest way: through 0, not back through 180.
    EXPECT_NEAR(fast->localEulerAngles().y, 0.0f, 1e-2f);
    EXPECT_NEAR(spin->localEulerAngles().y, 180.0f, 1e-2f);
    Seconds(0.5);
    EXPECT_NEAR(fast->localEulerAngles().y, 10.0f, 1e-2f);
    EXPECT_TRUE(spin->localRotation() == Quaternion::Identity());
}

TEST_F(TweenTest, JumpLandsAndShakeReturnsToRest) {
    Transform* j = NewTransform("J");
    Transform* s = NewTransform("S");
    s->SetLocalPosition({1, 2, 3});
    // The jump starts and lands at y = 0, so its height shows only as the maximum over all frames.
    float highest = 0.0f;
    Tween::Jump(j, {4, 0, 0}, 2.0f, 1, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        highest = std::max(highest, j->position().y);
    });
    // Without this flag a shake that never moved anything would pass the check for the rest
    // position.
    bool moved = false;
    Tween::ShakePosition(s, 0.5f, 1.0f).OnUpdate([&] {
        moved = moved || s->localPosition() != Vector3(1, 2, 3);
    });
    Seconds(1);
    EXPECT_EQ(j->position(), Vector3(4, 0, 0));
    EXPECT_NEAR(highest, 2.0f, 0.01f);
    EXPECT_TRUE(moved);
    EXPECT_EQ(s->localPosition(), Vector3(1, 2, 3));
}

TEST_F(TweenTest, PathReportsWaypointsInOrder) {
    Transform* t = NewTransform();
    std::vector<int> reached;
    Tween::Path(t, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 2.0f)
        .SetEase(Ease::Linear)
        .OnWaypointChange([&](int i) { reached.push_back(i); });
    Seconds(1.0);
    // The corner lies halfway along the path, so 1 s of 2 s reaches it. At about one unit per
    // second a frame covers 0.017, which the tolerance allows for.
    EXPECT_NEAR(t->position().x, 1.0f, 0.02f);
    Seconds(1.0);
    EXPECT_EQ(t->position(), Vector3(1, 1, 0));
    // The starting point counts as waypoint 0 and is reported as well.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2}));
}

TEST_F(TweenTest, SequenceAppendsInsertsAndCallsBack) {
    Transform* t = NewTransform();
    int completions = 0;
    // Appended steps follow one another: x goes out until 0.5 s, the callback fires there, and x
    // comes back until 1 s. Insert takes an absolute time instead, so y runs beside both from 0 to
    // 1 s and does not lengthen the sequence.
    Tween::Sequence()
        .Append(Tween::MoveLocalX(t, 1.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { journal.push_back("half@" + std::to_string(Time::frameCount())); })
        .Append(Tween::MoveLocalX(t, 0.0f, 0.5f).SetEase(Ease::Linear))
        .Insert(0.0f, Tween::MoveLocalY(t, 2.0f, 1.0f).SetEase(Ease::Linear))
        .OnComplete([&] { ++completions; });
    Seconds(0.5);
    EXPECT_NEAR(t->localPosition().x, 1.0f, 1e-4f);
    EXPECT_NEAR(t->localPosition().y, 1.0f, 1e-4f);
    EXPECT_EQ(journal, (std::vector<std::string>{"half@30"}));
    Seconds(0.5);
    EXPECT_NEAR(t->localPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(t->localPosition().y, 2.0f, 1e-4f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndlessSequenceReplaysEachLoop) {
    Transform* t = NewTransform();
    int halves = 0;
    auto seq = Tween::Sequence()
                   .Append(Tween::MoveLocalX(t, 1.0f, 0.5f).SetEase(Ease::Linear))
                   .AppendCallback([&] { ++halves; })
                   .Append(Tween::MoveLocalX(t, 0.0f, 0.5f).SetEase(Ease::Linear));
    seq.SetLoops(-1);
    Seconds(2.25);
    // The callback sits at 0.5 s of each 1 s loop, so it fired at 0.5 and 1.5. At 2.25 s the third
    // loop is halfway through its first step, which puts x at 0.5.
    EXPECT_EQ(halves, 2);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-3f);
    seq.Kill();
    Seconds(1);
    EXPECT_NEAR(t->localPosition().x, 0.5f, 1e-3f);
}

// A target destroyed between a sequence's steps: the later step is skipped rather than started on the gone
// transform (which read through a null one), a finite sequence still ends at its end, an endless one ends.
TEST_F(TweenTest, ASequenceWhoseTargetGoesBetweenItsStepsSkipsTheRestAndEnds) {
    for (const bool endless : {false, true}) {
        SCOPED_TRACE(endless ? "endless" : "once");
        Transform* t = NewTransform();
        Transform* other = NewTransform("Other");
        int completions = 0, callbacks = 0;
        // The first scale runs from 0 to 0.5 s. The second starts at 0.5 s, Join lets the move of
        // the other object start with it, and the callback comes at 1 s.
        auto seq = Tween::Sequence()
                       .Append(Tween::Scale(t, 0.5f, 0.5f))
                       .Insert(0.5f, Tween::Scale(t, 1.0f, 0.5f))
                       .Join(Tween::MoveLocalX(other, 1.0f, 0.5f).SetEase(Ease::Linear))
                       .AppendCallback([&] { ++callbacks; })
                       .OnComplete([&] { ++completions; });
        if (endless) seq.SetLoops(-1);
        Seconds(0.25);
        Destroy(t->gameObject());
        // 0.25 + 0.65 = 0.9 s, which is 0.4 s into the joined move of 0.5 s, hence the 0.8 below.
        Seconds(0.65);
        EXPECT_NEAR(other->localPosition().x, 0.8f, 1e-3f) << "a step on a live target still plays";
        // Now at 1.25 s: the finite sequence has ended, while the endless one is in its second
        // loop, before the callback is due again at 2 s.
        Seconds(0.35);
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(completions, endless ? 0 : 1);
        EXPECT_EQ(seq.IsActive(), endless) << "an endless one plays on while a target of it lives";
        Destroy(other->gameObject());
        Seconds(1.5);
        EXPECT_FALSE(seq.IsActive()) << "nothing left to play";
        EXPECT_EQ(Tween::ActiveCount(), 0);
    }
}

// In every case the kill happens in the very update that reaches the end, when the completion
// would be next. The kill must win, whether it comes by handle, by id, from the step callback, or
// from a sequence or its child.
TEST_F(TweenTest, KillInsideTheLastUpdateOrStepCompleteFiresNothingMore) {
    enum class From { LastUpdate, LastUpdateById, LastStepComplete, SequenceLastUpdate, ChildLastUpdate };
    for (From from : {From::LastUpdate, From::LastUpdateById, From::LastStepComplete,
                      From::SequenceLastUpdate, From::ChildLastUpdate}) {
        SCOPED_TRACE(int(from));
        Transform* t = NewTransform();
        int completions = 0;
        TweenHandle h;
        // Kills the tween on its last update (or at the end of its last loop), and only then.
        auto killAtEnd = [&] {
            // Elapsed runs on over both loops while Duration is the length of one, so the end is
            // at 0.25 * 2 = 0.5. The small margin absorbs float rounding in the summed frame
            // times.
            if (h.Elapsed() >= h.Duration() * 2 - 1e-4f) h.Kill();
        };
        if (from == From::SequenceLastUpdate || from == From::ChildLastUpdate) {
            auto child = Tween::MoveLocalX(t, 1.0f, 0.25f);
            auto seq = Tween::Sequence().Append(child);
            if (from == From::ChildLastUpdate) {
                // The child's last update is the one that reaches its end value.
                h = child;
                child
                    .OnUpdate([&, t] {
                        if (t->localPosition().x >= 1.0f - 1e-6f) h.Kill();
                    })
                    .OnComplete([&] { ++completions; });
            } else {
                h = seq;
                seq.SetLoops(2);
                seq.OnUpdate(killAtEnd).OnComplete([&] { ++completions; });
            }
        } else {
            h = Tween::MoveLocalX(t, 1.0f, 0.25f).SetLoops(2).OnComplete([&] { ++completions; });
            if (from == From::LastUpdate)
                h.OnUpdate(killAtEnd);
            else if (from == From::LastUpdateById)
                h.SetId("fade").OnUpdate([&] {
                    if (h.Elapsed() >= 0.5f - 1e-4f) Tween::Kill("fade");
                });
            else
                h.OnStepComplete(killAtEnd);
        }
        Seconds(1);
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, KillWithCompleteInsideTheLastUpdateCompletesOnce) {
    Transform* t = NewTransform();
    int completions = 0, updates = 0;
    TweenHandle h;
    h = Tween::MoveLocalX(t, 1.0f, 0.25f)
            .OnUpdate([&] {
                ++updates;
                if (h.Elapsed() >= 0.25f - 1e-4f) h.Kill(true);
            })
            .OnComplete([&] { ++completions; });
    Seconds(1);
    EXPECT_EQ(completions, 1);
    // 0.25 s is 15 frames. Completing from inside the 15th update must not send another update,
    // and the normal end of the tween must not complete it a second time.
    EXPECT_EQ(updates, 15);
    EXPECT_FLOAT_EQ(t->localPosition().x, 1.0f);
}

TEST_F(TweenTest, CompleteOnAnEndlessLoopEndsAtTheEndOfTheCurrentLoop) {
    // Each loop lasts 0.5 s, so 0.25 lies in the first loop and 0.75 halfway through the second.
    // For Incremental that second loop runs from 1 to 2, so completing lands on 2.
    const struct {
        LoopType type;
        double seconds;  // into the run when Complete is called
        float end;       // where the current loop ends
    } cases[] = {
        {LoopType::Restart, 0.25, 1.0f},     {LoopType::Restart, 0.75, 1.0f},
        {LoopType::Yoyo, 0.25, 1.0f},        {LoopType::Yoyo, 0.75, 0.0f},  // the second loop plays back
        {LoopType::Incremental, 0.75, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.type) << " at " << c.seconds);
        Transform* t = NewTransform();
        int completions = 0;
        auto h = Tween::MoveLocalX(t, 1.0f, 0.5f).SetEase(Ease::Linear).SetLoops(-1, c.type).OnComplete([&] {
            ++completions;
        });
        Seconds(c.seconds);
        h.Complete();
        EXPECT_NEAR(t->localPosition().x, c.end, 1e-5f);
        EXPECT_EQ(completions, 1);
        // Another loop's length shows that the tween has really stopped and does not move the
        // target away again.
        Seconds(0.5);
        EXPECT_NEAR(t->localPosition().x, c.end, 1e-5f);
    }
}

struct EaseCase {
    Ease ease;
    float atHalf;
};

// Unset must give the same 0.75 as OutQuad, since it stands for the default. The other values
// follow from the formulas, such as 0.5 cubed = 0.125 for InCubic.
TEST(EaseCurveTest, EndpointsAndMidpoints) {
    const EaseCase cases[] = {{Ease::Linear, 0.5f},         {Ease::Unset, 0.75f},    {Ease::OutQuad, 0.75f},
                              {Ease::InQuad, 0.25f},        {Ease::InOutSine, 0.5f}, {Ease::InCubic, 0.125f},
                              {Ease::OutBounce, 0.765625f}, {Ease::InOutQuad, 0.5f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(EaseCurve::Evaluate(c.ease, 0.5f), c.atHalf, 1e-4f) << int(c.ease);
    }
    // Walks the enum by number, so it covers the curves between Unset and InOutBounce; one added
    // after InOutBounce would not be checked.
    for (int e = int(Ease::Unset); e <= int(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(EaseCurve::Evaluate(Ease(e), 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(EaseCurve::Evaluate(Ease(e), 1.0f), 1.0f) << e;
    }
    // Code that uses a curve therefore cannot assume that the result stays between 0 and 1.
    EXPECT_GT(EaseCurve::Evaluate(Ease::OutBack, 0.8f), 1.0f);  // overshoots
}

class Waiter : public Component {
  public:
    TweenHandle tween;
    bool done = false;
    // The flag is set only after the wait returns, so it shows the frame in which the routine
    // resumed.
    Routine Wait() {
        co_await WaitForTween(tween);
        done = true;
    }
};

TEST_F(TweenTest, RoutineWaitsForATween) {
    auto* w = GameObject::Create("W")->AddComponent<Waiter>();
    w->tween = Tween::MoveLocalX(NewTransform(), 1.0f, 0.5f);
    // The tween is assigned first, because the routine reads the member when it reaches its wait.
    w->StartCoroutine(w->Wait());
    Seconds(0.5);
    EXPECT_FALSE(w->done);  // ended in this frame's tween pass; the routine resumes in the next frame
    rt.Step();
    EXPECT_TRUE(w->done);
}

}  // namespace
}  // namespace platform::testing
