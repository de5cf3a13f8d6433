#pragma once
// Internal: the state behind a TweenHandle, shared by the manager (owner) and sequences. No compatibility
// promise; game code uses TweenHandle / SequenceHandle / Tween.

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/core/Callback.h"
#include "platform/core/Handle.h"
#include "platform/tween/Ease.h"

namespace platform {

enum class LoopType { Restart, Yoyo, Incremental };

// A tween id: none, an int or a string (int 5 and "5" are different ids).
using TweenId = std::variant<std::monostate, int, std::string>;

namespace detail {

struct TweenState;

// The id a tween carries. Its text lives in the pool's blocks (BlockPool.h), so tagging the tweens that
// start every few frames (keyframe passes, blinking lights) with a long string allocates nothing once play
// has warmed up.
class StoredTweenId {
  public:
    void Set(int id) { value_ = id; }
    void Set(std::string_view id) { value_.emplace<Text>(id.begin(), id.end()); }
    // The same id: none never matches, and int 5 is not "5".
    bool Matches(const TweenId& id) const;
    TweenId Get() const;

  private:
    using Text = std::basic_string<char, std::char_traits<char>, PoolAllocator<char>>;
    std::variant<std::monostate, int, Text> value_;
};

struct SequenceChild {
    std::shared_ptr<TweenState> tween;
    double start = 0.0;
    double lastLocal = -1.0;  // sequence-local position last rendered; -1: never reached
};

struct SequenceCallback {
    double time = 0.0;
    Callback<void()> fn;
};

struct TweenState {
    // What the tween drives. Filled by the factory that made it.
    Callback<void()> setup;                    // captures start values (first update)
    Callback<float()> distance;                // speed-based: distance to cover, after setup
    Callback<void(float u, int cycle)> apply;  // u: eased progress; cycle: loops done (incremental)
    std::vector<Handle<Object>, PoolAllocator<Handle<Object>>> targets;  // all must stay alive
    Handle<Object> link;
    bool hasLink = false;
    Handle<Object> target;  // what KillTarget matches

    // Options.
    double duration = 0.0;  // seconds, or units per second while speed-based until start-up
    bool speedBased = false;
    double delay = 0.0;
    Ease ease = Ease::Unset;
    float overshoot = EaseCurve::kDefaultOvershoot;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool relative = false;
    StoredTweenId id;

    Callback<void()> onStart;
    Callback<void()> onUpdate;
    Callback<void()> onStepComplete;
    Callback<void()> onComplete;
    Callback<void(int)> onWaypointChange;

    // Sequence data (isSequence).
    bool isSequence = false;
    std::vector<SequenceChild, PoolAllocator<SequenceChild>> children;
    std::vector<SequenceCallback, PoolAllocator<SequenceCallback>> callbacks;
    double appendAt = 0.0;      // where the next Append goes
    double lastAppended = 0.0;  // start of the last appended item (Join)
    double lastRendered = 0.0;  // sequence-local time of the previous render
    bool anyRendered = false;

    // Run state.
    bool inSequence = false;
    bool started = false;
    bool killed = false;
    bool completed = false;
    bool completeFired = false;
    bool paused = false;
    double delayElapsed = 0.0;
    double elapsed = 0.0;
    int lastCycle = 0;
    int lastWaypoint = -1;

    bool IsAlive() const { return !killed && !completed; }
    // Alive, or in the callbacks of its end with on-complete still to come: a kill there must stop it.
    bool Killable() const { return !killed && !completeFired; }
    bool TargetsAlive() const;
    // Captures start values, fixes a speed-based duration, fires on-start. Once.
    void Startup();
    // Full length in seconds; infinity for endless loops.
    double FullDuration() const;
    // Renders the tween at a position on its own timeline, [0, FullDuration()]. endOfLoop: a position on a
    // loop boundary renders the end of the loop before it, not the start of the next.
    void Goto(double position, bool endOfLoop = false);
    // Jumps to the end and fires on-update and on-complete (once). Returns false when it cannot.
    bool CompleteNow();
    // Sequences: renders children at a sequence-local time, firing callbacks that were passed.
    void RenderSequence(double t);
};

}  // namespace detail
}  // namespace platform
