#include "platform/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Scratch.h"

namespace platform::detail {
namespace {

// Frame deltas are summed in doubles; a tween of 0.5 s at 1/60 s per frame must end on frame 30, not 31.
constexpr double kTimeEpsilon = 1e-6;

bool ObjectAlive(const Handle<Object>& h) {
    Object* o = h.Get();
    // Destroy is deferred to the end of the frame; a target already condemned counts as gone.
    return o && !o->IsGoing();
}

void Fire(const Callback<void()>& fn, const char* what) {
    if (fn) Guarded(what, [&] { fn(); });
}

}  // namespace

bool StoredTweenId::Matches(const TweenId& id) const {
    if (const int* mine = std::get_if<int>(&value_)) {
        const int* theirs = std::get_if<int>(&id);
        return theirs && *theirs == *mine;
    }
    if (const Text* mine = std::get_if<Text>(&value_)) {
        const std::string* theirs = std::get_if<std::string>(&id);
        return theirs && std::string_view(*theirs) == std::string_view(*mine);
    }
    return false;
}

TweenId StoredTweenId::Get() const {
    if (const int* mine = std::get_if<int>(&value_)) return *mine;
    if (const Text* mine = std::get_if<Text>(&value_)) return std::string(mine->begin(), mine->end());
    return {};
}

bool TweenState::TargetsAlive() const {
    for (const auto& t : targets)
        if (!ObjectAlive(t)) return false;
    if (hasLink && !ObjectAlive(link)) return false;
    return true;
}

void TweenState::Startup() {
    if (started) return;
    started = true;
    if (setup) Guarded("tween start-up", [&] { setup(); });
    if (speedBased && !isSequence) {
        const double speed = duration;
        const double dist = distance ? std::fabs(double(distance())) : 0.0;
        duration = speed > 0.0 ? dist / speed : 0.0;
    }
    Fire(onStart, "tween on-start");
}

double TweenState::FullDuration() const {
    if (duration <= 0.0) return 0.0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * std::max(loops, 1);
}

void TweenState::Goto(double position, bool endOfLoop) {
    if (!TargetsAlive()) {
        killed = true;
        return;
    }
    double d = duration;
    int cycle = 0;
    double inLoop = 0.0;
    if (d <= 0.0) {
        inLoop = 1.0;
        d = 1.0;
        cycle = std::max(loops, 1) - 1;
    } else {
        cycle = int(std::floor(position / d));
        inLoop = position - cycle * d;
        if (loops >= 0 && cycle >= std::max(loops, 1)) {
            cycle = std::max(loops, 1) - 1;
            inLoop = d;
        } else if (inLoop <= kTimeEpsilon && cycle > 0 &&
                   (endOfLoop || position >= FullDuration() - kTimeEpsilon)) {
            cycle -= 1;
            inLoop = d;
        }
    }
    const int previousCycle = lastCycle;
    lastCycle = cycle;
    double t = std::clamp(inLoop / d, 0.0, 1.0);
    if (loopType == LoopType::Yoyo && (cycle % 2) == 1) t = 1.0 - t;
    const Ease e = (isSequence && ease == Ease::Unset) ? Ease::Linear : ease;
    const float u = EaseCurve::Evaluate(e, float(t), overshoot);
    const int incremental = loopType == LoopType::Incremental ? cycle : 0;
    if (isSequence) {
        // An endless sequence whose tweens have all gone with their targets has nothing left to play: it
        // ends, silently, as a tween does whose target goes. A finite one plays on to its end, callbacks
        // and all.
        if (loops < 0 && !children.empty() &&
            std::all_of(children.begin(), children.end(),
                        [](const SequenceChild& c) { return !c.tween || c.tween->killed; })) {
            killed = true;
            return;
        }
        if (cycle != previousCycle && loopType != LoopType::Yoyo && anyRendered) {
            // A new loop of a restarting sequence: the loop before it plays to its end first (a frame
            // rarely lands on the boundary, and its last steps and callbacks are due), then every child
            // rewinds and the loop plays from 0 so its callbacks fire again.
            RenderSequence(duration);
            if (killed) return;
            RenderSequence(0.0);
            anyRendered = false;
        }
        RenderSequence(double(u) * duration);
    } else if (apply) {
        Guarded("tween update", [&] { apply(u, incremental); });
    }
}

bool TweenState::CompleteNow() {
    if (killed || completeFired) return false;
    // Already at its end (called from its own last callbacks): only on-complete is still due.
    if (!completed) {
        Startup();
        if (killed) return false;
        double end = FullDuration();
        // Endless: the end of the loop under way.
        if (std::isinf(end)) end = (std::floor(elapsed / duration) + 1.0) * duration;
        elapsed = end;
        Goto(end, true);
        if (killed) return false;
        completed = true;
        Fire(onUpdate, "tween on-update");
        if (killed || completeFired) return true;
    }
    completeFired = true;
    Fire(onComplete, "tween on-complete");
    return true;
}

void TweenState::RenderSequence(double t) {
    const bool forward = !anyRendered || t >= lastRendered;
    if (!forward) {
        // Going back (yoyo or a restarted loop): unwind the children in reverse order.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            auto& c = *it;
            if (c.lastLocal < 0.0 || !c.tween || c.tween->killed) continue;
            const double local = std::clamp(t - c.start, 0.0, c.tween->FullDuration());
            if (local >= c.lastLocal) continue;
            c.tween->Goto(local);
            c.lastLocal = local;
            Fire(c.tween->onUpdate, "tween on-update");
        }
    } else {
        const double from = anyRendered ? lastRendered : -1.0;
        // Callbacks and children are visited by start time so a later child wins on a shared target.
        // A playing sequence comes here every frame: a scratch list, and ties broken by position rather
        // than by a stable sort (which allocates its buffer).
        ScratchVector<size_t> order;
        for (size_t i = 0; i < children.size(); ++i) order->push_back(i);
        std::sort(order->begin(), order->end(), [&](size_t a, size_t b) {
            return children[a].start < children[b].start || (children[a].start == children[b].start && a < b);
        });
        for (size_t i : *order) {
            auto& c = children[i];
            if (!c.tween || c.tween->killed) continue;
            if (t + kTimeEpsilon < c.start) continue;
            const double full = c.tween->FullDuration();
            const double local = std::clamp(t - c.start, 0.0, full);
            if (local == c.lastLocal) continue;
            // A child whose target went while an earlier step played is skipped: its start-up would read
            // the target it captures its start values from.
            if (!c.tween->TargetsAlive()) {
                c.tween->killed = true;
                continue;
            }
            if (!c.tween->started) c.tween->Startup();
            c.tween->Goto(local);
            c.lastLocal = local;
            if (c.tween->killed) continue;
            Fire(c.tween->onUpdate, "tween on-update");
            if (c.tween->killed) continue;
            if (local >= full - kTimeEpsilon && !c.tween->completeFired) {
                c.tween->completeFired = true;
                Fire(c.tween->onComplete, "tween on-complete");
            }
            if (killed) return;
        }
        for (auto& cb : callbacks) {
            const bool passed = from < 0.0 ? true : cb.time > from + kTimeEpsilon;
            if (passed && cb.time <= t + kTimeEpsilon) {
                Fire(cb.fn, "sequence callback");
                if (killed) return;
            }
        }
    }
    lastRendered = t;
    anyRendered = true;
}

}  // namespace platform::detail
