#pragma once
// A timeline of tweens and callbacks played as one tween (Tween::Sequence()). Tweens added to it leave
// the manager and are driven by the sequence: their own clock, delay, link and speed-based option are
// ignored (their duration is used as given); their loops play inside their slot. Each child captures its
// start values when the timeline first reaches it. A sequence's default ease is linear.

#include "platform/core/Callback.h"
#include "platform/tween/TweenHandle.h"

namespace platform {

class SequenceHandle : public TweenHandle {
  public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<detail::TweenState> state) : TweenHandle(std::move(state)) {}

    // At the current end of the timeline.
    SequenceHandle Append(const TweenHandle& tween) const;
    // At the start of the last appended item.
    SequenceHandle Join(const TweenHandle& tween) const;
    // At a time in seconds from the start of the sequence.
    SequenceHandle Insert(float atSeconds, const TweenHandle& tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle AppendCallback(Callback<void()> fn) const;
    SequenceHandle InsertCallback(float atSeconds, Callback<void()> fn) const;
};

}  // namespace platform
