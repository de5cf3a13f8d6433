/*
 * Every call locks the weak reference first, so the state stays alive until the call returns even
 * if a callback drops the manager's copy. Setters write straight into the state shared by all
 * copies of the handle, and TweenManager reads it on its next pass. Ending a tween only sets flags
 * here; the manager takes it off its list later.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/core/Object.h"

namespace platform {

// Expands to two statements ending in the return, so it must be the last thing in a setter; the
// body uses the locked state as s.
#define ZOV_TWEEN_SET(body)       \
    if (auto s = state_.lock()) { \
        body;                     \
    }                             \
    return *this

TweenHandle TweenHandle::SetEase(Ease ease, float overshoot) const {
    ZOV_TWEEN_SET(s->ease = ease; s->overshoot = overshoot);
}
TweenHandle TweenHandle::SetDelay(float seconds) const {
    // Negative and NaN delays fail the comparison and become 0.
    ZOV_TWEEN_SET(s->delay = seconds > 0.0f ? seconds : 0.0f);
}
TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    // Any negative count becomes -1 and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
    ZOV_TWEEN_SET(s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops); s->loopType = type);
}
TweenHandle TweenHandle::SetUpdate(bool realTime) const {
    ZOV_TWEEN_SET(s->realTime = realTime);
}
TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const {
    // Ignored once the tween has started.
    ZOV_TWEEN_SET(if (!s->started) s->speedBased = speedBased);
}
TweenHandle TweenHandle::SetRelative(bool relative) const {
    ZOV_TWEEN_SET(if (!s->started) s->relative = relative);
}
TweenHandle TweenHandle::SetId(int id) const {
    ZOV_TWEEN_SET(s->id.Set(id));
}
TweenHandle TweenHandle::SetId(std::string_view id) const {
    ZOV_TWEEN_SET(s->id.Set(id));
}
TweenHandle TweenHandle::SetLink(const Object* object) const {
    ZOV_TWEEN_SET(s->link = Handle<Object>(object); s->hasLink = true);
}
TweenHandle TweenHandle::OnStart(Callback<void()> fn) const {
    ZOV_TWEEN_SET(s->onStart = std::move(fn));
}
TweenHandle TweenHandle::OnUpdate(Callback<void()> fn) const {
    ZOV_TWEEN_SET(s->onUpdate = std::move(fn));
}
TweenHandle TweenHandle::OnStepComplete(Callback<void()> fn) const {
    ZOV_TWEEN_SET(s->onStepComplete = std::move(fn));
}
TweenHandle TweenHandle::OnComplete(Callback<void()> fn) const {
    ZOV_TWEEN_SET(s->onComplete = std::move(fn));
}
TweenHandle TweenHandle::OnWaypointChange(Callback<void(int)> fn) const {
    ZOV_TWEEN_SET(s->onWaypointChange = std::move(fn));
}

#undef ZOV_TWEEN_SET

void TweenHandle::Kill(bool complete) const {
    auto s = state_.lock();
    if (!s || !s->Killable()) return;
    // Completing comes before the killed flag, so its callbacks still run on a tween not yet
    // marked killed.
    if (complete) s->CompleteNow();
    s->killed = true;
}

void TweenHandle::Complete() const {
    auto s = state_.lock();
    if (!s || !s->IsAlive() || s->inSequence) return;
    s->CompleteNow();
}

void TweenHandle::Pause() const {
    if (auto s = state_.lock()) s->paused = true;
}

void TweenHandle::Play() const {
    if (auto s = state_.lock()) s->paused = false;
}

bool TweenHandle::IsActive() const {
    auto s = state_.lock();
    return s && s->IsAlive();
}

bool TweenHandle::IsPlaying() const {
    auto s = state_.lock();
    // A tween still waiting out its delay counts as playing.
    return s && s->IsAlive() && !s->paused;
}

bool TweenHandle::IsComplete() const {
    auto s = state_.lock();
    // Once the state has been released this is false, even for a tween that completed.
    return s && s->completed;
}

float TweenHandle::Elapsed() const {
    auto s = state_.lock();
    return s ? float(s->elapsed) : 0.0f;
}

float TweenHandle::Duration() const {
    auto s = state_.lock();
    return s ? float(s->duration) : 0.0f;
}

TweenId TweenHandle::Id() const {
    auto s = state_.lock();
    return s ? s->id.Get() : TweenId{};
}

}  // namespace platform
