/*
 * Turns axis, distance and pivot into two end points and walks between them in an endless
 * coroutine. A caller passes the result of PathFrom and its leg times to IEYoyo, which puts each
 * leg's tween in move and waits for it before going on.
 */
#include "ui_framework/animation/YoyoAnimBase.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WaitForTween.h"

namespace ZOVExtension::Animation {

using platform::Tween;
using platform::Vector3;

YoyoAnimBase::Path YoyoAnimBase::PathFrom(Vector3 base) const {
    Vector3 d = Vector3::Zero();
    switch (axis) {
        case AnimAxis::X:
            d.x = distance;
            break;
        case AnimAxis::Y:
            d.y = distance;
            break;
        case AnimAxis::Z:
            d.z = distance;
            break;
    }
    Path p;
    // With distance 0.1 on Y and a base at y = 2, Positive runs from 2 to 2.1, Center from 1.95 to
    // 2.05 and Negative from 1.9 to 2.
    switch (pivot) {
        case AnimPivot::Positive:
            p = {base, base + d};
            break;
        case AnimPivot::Center:
            p = {base - d * 0.5f, base + d * 0.5f};
            break;
        case AnimPivot::Negative:
            p = {base - d, base};
            break;
    }
    // Swapped after placement, so the range stays the same and only the direction changes.
    if (reverse) std::swap(p.start, p.end);
    return p;
}

// Uses the same clock as the leg tweens, so the stays and the moves pause together.
platform::detail::WaitAwaiter YoyoAnimBase::Wait(float seconds) const {
    return alwayUpdate ? platform::WaitForSecondsRealtime(seconds) : platform::WaitForSeconds(seconds);
}

platform::Routine YoyoAnimBase::IEYoyo(Path path, Legs legs, bool restart) {
    // Set before the delay, so the object waits at the start of its path.
    transform()->SetLocalPosition(path.start);
    co_await Wait(timeDelay);
    for (;;) {
        if (restart) transform()->SetLocalPosition(path.start);
        // ease and alwayUpdate are read anew for each leg, unlike the path and times, which are
        // fixed when the routine begins.
        move = Tween::MoveLocal(transform(), path.end, legs.forwardTime).SetEase(ease).SetUpdate(alwayUpdate);
        co_await platform::WaitForTween(move);
        if (useStay) co_await Wait(legs.forwardStay);
        if (restart) continue;
        move =
            Tween::MoveLocal(transform(), path.start, legs.backwardTime).SetEase(ease).SetUpdate(alwayUpdate);
        co_await platform::WaitForTween(move);
        if (useStay) co_await Wait(legs.backwardStay);
    }
}

}  // namespace ZOVExtension::Animation
