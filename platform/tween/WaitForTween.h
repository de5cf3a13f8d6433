#pragma once
// co_await WaitForTween(handle): resumes in the first resumption phase after the tween has ended
// (completed or killed); at once-next-frame when it already has.

#include "platform/core/Routine.h"
#include "platform/tween/TweenHandle.h"

namespace platform {

inline detail::WaitAwaiter WaitForTween(TweenHandle tween) {
    return WaitUntil([tween] { return !tween.IsActive(); });
}

}  // namespace platform
