/*
 * Keeps the list of running tweens and moves each one forward once per Update, on game or real
 * time. Advance waits out the delay, starts the tween, places it with Goto and then fires
 * callbacks, which may create, kill or complete tweens. List entries are therefore erased only in
 * Compact, which refuses to run during an update pass. Tweens that belong to a sequence are
 * skipped and dropped from the list.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Guard.h"

namespace platform {
namespace {

constexpr double kTimeEpsilon = 1e-6;
TweenManager* g_current = nullptr;  // the live runtime's manager; cleared when it goes

void Fire(const Callback<void()>& fn, const char* what) {
    if (fn) Guarded(what, [&] { fn(); });
}

}  // namespace

TweenManager::TweenManager() {
    g_current = this;
}

TweenManager::~TweenManager() {
    // Clears the pointer only if it is still this manager, as a later one may have replaced it.
    if (g_current == this) g_current = nullptr;
}

TweenManager& TweenManager::Get() {
    if (g_current) return *g_current;
    auto& rt = Runtime::Current();
    if (auto* existing = rt.GetSystem<TweenManager>()) return *existing;
    return rt.AddSystem(std::make_unique<TweenManager>());
}

TweenManager* TweenManager::TryGet() {
    return g_current;
}

TweenHandle TweenManager::Add(std::shared_ptr<detail::TweenState> state) {
    // Made before the move below, which leaves state empty.
    TweenHandle handle(state);
    tweens_.push_back(std::move(state));
    return handle;
}

void TweenManager::Update() {
    updating_ = true;
    // Tweens made while this pass runs (in callbacks) wait for the next one.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // Own copy of the pointer: a callback that adds a tween can reallocate tweens_ while this
        // one is advancing.
        std::shared_ptr<detail::TweenState> s = tweens_[i];
        Advance(*s);
    }
    // Must be reset first, or Compact would return at once.
    updating_ = false;
    Compact();
}

void TweenManager::Advance(detail::TweenState& s) {
    if (!s.IsAlive() || s.inSequence) return;
    if (!s.TargetsAlive()) {
        s.killed = true;  // died with its target: silently
        return;
    }
    if (s.paused) return;
    const Runtime& rt = Runtime::Current();
    double dt = s.realTime ? rt.unscaledDeltaTime() : rt.deltaTime();
    if (!s.started) {
        if (s.delay > 0.0) {
            s.delayElapsed += dt;
            if (s.delayElapsed + kTimeEpsilon < s.delay) return;
            // Time past the delay goes to the tween itself: with delay 0.5, reaching 0.53 starts
            // it with dt 0.03.
            dt = std::max(0.0, s.delayElapsed - s.delay);
        }
        s.Startup();
        // The tween may have ended during start-up.
        if (!s.IsAlive()) return;
    }
    s.elapsed += dt;
    const double full = s.FullDuration();
    const int before = s.lastCycle;
    if (s.elapsed >= full - kTimeEpsilon) {
        // Clamped so that an overshooting frame lands exactly on the end: 1.02 of 1.0 becomes 1.0.
        s.elapsed = full;
        s.Goto(full);
        if (s.killed) return;
        // Ended, but its last callbacks may still kill it (TweenHandle::Kill sees it as ending, not gone).
        s.completed = true;
        Fire(s.onUpdate, "tween on-update");
        if (s.killed || s.completeFired) return;
        Fire(s.onStepComplete, "tween on-step-complete");
        if (s.killed || s.completeFired) return;
        // Set before the call, so code run by the callback already sees it as fired.
        s.completeFired = true;
        Fire(s.onComplete, "tween on-complete");
        return;
    }
    s.Goto(s.elapsed);
    if (s.killed) return;
    Fire(s.onUpdate, "tween on-update");
    // One call per loop boundary crossed in this step: going from cycle 0 to 2 fires twice, unless
    // a callback ends the tween.
    for (int c = before; c < s.lastCycle && s.IsAlive(); ++c)
        Fire(s.onStepComplete, "tween on-step-complete");
}

void TweenManager::Compact() {
    if (updating_) return;
    std::erase_if(tweens_, [](const auto& s) { return !s->IsAlive() || s->inSequence; });
}

int TweenManager::Kill(const TweenId& id, bool complete) {
    int n = 0;
    // Completing runs callbacks that may change tweens_, so the loop walks a copy.
    const auto snapshot = tweens_;
    for (const auto& s : snapshot) {
        if (!s->Killable() || s->inSequence || !s->id.Matches(id)) continue;
        TweenHandle(s).Kill(complete);
        ++n;
    }
    Compact();
    return n;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    const Handle<Object> h(target);
    int n = 0;
    const auto snapshot = tweens_;
    for (const auto& s : snapshot) {
        if (!s->Killable() || s->inSequence || !(s->target == h)) continue;
        TweenHandle(s).Kill(complete);
        ++n;
    }
    Compact();
    return n;
}

int TweenManager::Complete(const TweenId& id) {
    int n = 0;
    const auto snapshot = tweens_;
    for (const auto& s : snapshot) {
        if (!s->IsAlive() || s->inSequence || !s->id.Matches(id)) continue;
        // Counts just the tweens for which CompleteNow reports success.
        if (s->CompleteNow()) ++n;
    }
    Compact();
    return n;
}

void TweenManager::KillAll() {
    // No callbacks run here, so no copy is needed.
    for (const auto& s : tweens_) s->killed = true;
    Compact();
}

bool TweenManager::IsTweening(const TweenId& id) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& s) {
        // Paused tweens don't count here, though ActiveCount includes them.
        return s->IsAlive() && !s->inSequence && !s->paused && s->id.Matches(id);
    });
}

int TweenManager::ActiveCount() const {
    return int(std::count_if(tweens_.begin(), tweens_.end(),
                             [](const auto& s) { return s->IsAlive() && !s->inSequence; }));
}

}  // namespace platform
