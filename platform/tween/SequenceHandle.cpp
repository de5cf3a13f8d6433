/*
 * Fills a sequence's lists of children and callbacks, but only until it starts; after that the
 * builder calls change nothing. Three times are kept in step: appendAt is where the next appended
 * item goes, lastAppended is the start of the tween placed last, and duration is the furthest end
 * so far.
 */
#include "platform/tween/SequenceHandle.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Takes a tween only if it is unstarted, free of any sequence and not the sequence itself.
void Place(detail::TweenState& seq, const std::shared_ptr<detail::TweenState>& child, double at) {
    if (child->inSequence || child->started || child.get() == &seq) {
        Log::Warning("Sequence: a tween that already runs or sits in a sequence cannot be added");
        return;
    }
    child->inSequence = true;
    if (child->speedBased) {
        Log::Warning("Sequence: speed-based tweens play their value as a duration inside a sequence");
        child->speedBased = false;
    }
    seq.children.push_back({child, at, -1.0});
    seq.lastAppended = at;
    // An endless child counts as one pass: placed at 2 with duration 1.5, it ends at 3.5. This is
    // worked out before loops is overwritten below.
    const double end = at + (child->loops < 0 ? child->duration : child->FullDuration());
    if (child->loops < 0) child->loops = 1;  // an endless child would never let the sequence end
    seq.duration = std::max(seq.duration, end);
}

}  // namespace

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
    auto s = state_.lock();
    auto c = tween.Lock();
    if (s && c && !s->started) {
        Place(*s, c, s->appendAt);
        s->appendAt = std::max(s->appendAt, s->duration);
    }
    return *this;
}

SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
    auto s = state_.lock();
    auto c = tween.Lock();
    if (s && c && !s->started) {
        // Shares the start of the tween placed last, so the cursor moves only if this one ends
        // later.
        Place(*s, c, s->lastAppended);
        s->appendAt = std::max(s->appendAt, s->duration);
    }
    return *this;
}

SequenceHandle SequenceHandle::Insert(float atSeconds, const TweenHandle& tween) const {
    auto s = state_.lock();
    auto c = tween.Lock();
    if (s && c && !s->started) Place(*s, c, std::max(0.0f, atSeconds));
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (auto s = state_.lock(); s && !s->started) {
        // A negative interval counts as zero, so the cursor never moves back.
        s->appendAt += std::max(0.0f, seconds);
        s->duration = std::max(s->duration, s->appendAt);
    }
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(Callback<void()> fn) const {
    // Takes no time: the cursor stays put, and a following Append starts at the same moment.
    if (auto s = state_.lock(); s && !s->started) s->callbacks.push_back({s->appendAt, std::move(fn)});
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float atSeconds, Callback<void()> fn) const {
    if (auto s = state_.lock(); s && !s->started) {
        const double at = std::max(0.0f, atSeconds);
        s->callbacks.push_back({at, std::move(fn)});
        s->duration = std::max(s->duration, at);
    }
    return *this;
}

}  // namespace platform
