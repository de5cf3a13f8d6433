#pragma once
// Routines: C++20 coroutines hosted on a component.
//
//   platform::Routine IELoad() {
//       co_await platform::WaitForSecondsRealtime(1.0f);
//       co_await platform::WaitUntil([this] { return ready_; });
//       co_await IEChild();   // runs the child to its end
//   }
//   StartCoroutine(IELoad());
//
// Starting runs the body synchronously up to its first wait. Every wait but end-of-frame suspends at least
// until the next frame's resumption phase. A routine ends silently when its host is deactivated or destroyed;
// a failure inside it is logged and ends it. Lambdas that are coroutines must not capture by value what the
// body uses after the first wait unless the lambda object outlives the routine; prefer member functions.

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/core/BlockPool.h"
#include "platform/core/Callback.h"
#include "platform/core/Handle.h"

namespace platform {

class Component;
class Routine;
class AsyncOperation;

namespace detail {
struct RoutineState;
}

// Weak reference to a running routine.
class RoutineHandle {
  public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    void Stop();
    const std::weak_ptr<detail::RoutineState>& State() const { return state_; }

  private:
    std::weak_ptr<detail::RoutineState> state_;
};

namespace detail {

enum class WaitKind { None, NextFrame, GameSeconds, RealSeconds, Until, EndOfFrame, Routine };

struct RoutinePromise;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    std::coroutine_handle<RoutinePromise> handle;
    Handle<Component> host;
    WaitKind wait = WaitKind::None;
    double until = 0.0;                  // GameSeconds / RealSeconds target
    int suspendFrame = 0;                // frame count when the wait began
    Callback<bool()> condition;          // Until
    std::weak_ptr<RoutineState> child;   // Routine
    bool ownsChild = false;              // the child was started by co_await and stops with this routine
    std::weak_ptr<RoutineState> parent;  // the routine whose co_await started this one
    bool running = false;
    bool done = false;
    bool stopRequested = false;

    ~RoutineState();
    // Ended or stopped; a stopped frame may still exist while code it lent state to runs.
    bool Ended() const { return done || stopRequested; }
    void DestroyFrame();
};

struct RoutinePromise {
    RoutineState* state = nullptr;

    // Frames come from the pool: routines that start every few frames (footsteps, sounds) allocate nothing.
    static void* operator new(std::size_t size) { return PoolAllocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { PoolFree(frame, size); }

    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
        if (state) state->done = true;
        return {};
    }
    void return_void() {}
    void unhandled_exception();
};

// Suspends the current routine with a wait; the scheduler resumes it.
struct WaitAwaiter {
    explicit WaitAwaiter(WaitKind k, double s = 0.0, Callback<bool()> c = {})
        : kind(k), seconds(s), condition(std::move(c)) {}

    WaitKind kind;
    double seconds = 0.0;
    Callback<bool()> condition;
    std::weak_ptr<RoutineState> child;                 // WaitForRoutine
    std::coroutine_handle<RoutinePromise> childFrame;  // co_await Routine: started on the same host

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h);
    void await_resume() const noexcept {}
};

}  // namespace detail

// The return type of a routine body.
class [[nodiscard]] Routine {
  public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

    // co_await child: starts the child on the same host and waits for its end.
    detail::WaitAwaiter operator co_await() &&;

  private:
    std::coroutine_handle<promise_type> handle_;
};

// Waits.
inline detail::WaitAwaiter NextFrame() {
    return detail::WaitAwaiter(detail::WaitKind::NextFrame);
}
inline detail::WaitAwaiter WaitForSeconds(double gameSeconds) {
    return detail::WaitAwaiter(detail::WaitKind::GameSeconds, gameSeconds);
}
inline detail::WaitAwaiter WaitForSecondsRealtime(double realSeconds) {
    return detail::WaitAwaiter(detail::WaitKind::RealSeconds, realSeconds);
}
// Tested once per frame in the resumption phase.
inline detail::WaitAwaiter WaitUntil(Callback<bool()> condition) {
    return detail::WaitAwaiter(detail::WaitKind::Until, 0.0, std::move(condition));
}
inline detail::WaitAwaiter WaitWhile(Callback<bool()> condition) {
    return detail::WaitAwaiter(detail::WaitKind::Until, 0.0, [c = std::move(condition)] { return !c(); });
}
inline detail::WaitAwaiter WaitForEndOfFrame() {
    return detail::WaitAwaiter(detail::WaitKind::EndOfFrame);
}
// Waits until another routine has ended (returns next frame at the earliest).
detail::WaitAwaiter WaitForRoutine(const RoutineHandle& other);
// Waits until an asynchronous operation is done.
detail::WaitAwaiter WaitForAsync(std::shared_ptr<AsyncOperation> op);

}  // namespace platform
