#pragma once
// Weak reference to a tween. Every call on a handle whose tween has ended (completed or killed) does
// nothing. Setters return the handle so that calls chain:
//
//   Tween::Move(transform, target, 0.5f).SetEase(Ease::OutBack).SetUpdate(true).OnComplete(fn).SetId("x");
//
// Options take effect when set before the tween's first update (start values, duration and clock are
// fixed there); callbacks can be changed at any time. Callbacks run guarded on the main thread.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Callback.h"
#include "platform/tween/TweenState.h"

namespace platform {

class Object;

class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    // Default out-quad. overshoot: back curves' overshoot / elastic amplitude.
    TweenHandle SetEase(Ease ease, float overshoot = EaseCurve::kDefaultOvershoot) const;
    // Seconds (on the tween's clock) before it starts; start values are captured after the delay.
    TweenHandle SetDelay(float seconds) const;
    // loops: the number of plays, -1 endless. Restart jumps back, Yoyo plays back and forth, Incremental
    // adds the change again on every loop.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // true: real (unscaled) time; false (default): game time, frozen at time scale 0.
    TweenHandle SetUpdate(bool realTime) const;
    // The duration given to the factory becomes a speed (units, degrees or seconds per second); the
    // duration is distance / speed, fixed at start-up. A distance of 0 completes on the first update.
    TweenHandle SetSpeedBased(bool speedBased = true) const;
    // The end value is an offset from the start value captured at start-up.
    TweenHandle SetRelative(bool relative = true) const;
    // The id's text is copied.
    TweenHandle SetId(int id) const;
    TweenHandle SetId(std::string_view id) const;
    TweenHandle SetId(const char* id) const { return SetId(std::string_view(id)); }
    // The tween dies silently (no callback) when this scene object or component is destroyed.
    TweenHandle SetLink(const Object* object) const;

    TweenHandle OnStart(Callback<void()> fn) const;
    // After every update, the last one included.
    TweenHandle OnUpdate(Callback<void()> fn) const;
    // At the end of each loop (the last one included).
    TweenHandle OnStepComplete(Callback<void()> fn) const;
    // Exactly once, at the natural end of the last loop or on Complete(); never on Kill().
    TweenHandle OnComplete(Callback<void()> fn) const;
    // Paths: the index of the waypoint just reached (0 is where the path starts).
    TweenHandle OnWaypointChange(Callback<void(int)> fn) const;

    // Ends the tween where it stands and fires nothing (with complete: Complete() first). Safe anywhere,
    // inside the tween's own callbacks included.
    void Kill(bool complete = false) const;
    // Jumps to the end value and fires on-complete once. Endless loops end at the end of the current loop.
    void Complete() const;
    void Pause() const;
    void Play() const;

    // Not yet completed or killed.
    bool IsActive() const;
    bool IsPlaying() const;  // active, not paused
    bool IsComplete() const;
    // Seconds of the tween's own clock since its start (delay excluded); duration of one loop.
    float Elapsed() const;
    float Duration() const;
    TweenId Id() const;

    bool IsNone() const { return state_.expired(); }
    explicit operator bool() const { return IsActive(); }
    std::shared_ptr<detail::TweenState> Lock() const { return state_.lock(); }

  protected:
    std::weak_ptr<detail::TweenState> state_;
};

}  // namespace platform
