/*
 * Connects coroutine frames to the scheduler: a co_await builds a WaitAwaiter, whose await_suspend
 * passes the wait to Suspend, and the scheduler later resumes the frame. An escaped exception or a
 * destroyed frame marks the state done, which handles and waiting routines test.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeInternal.h"

namespace platform {

bool RoutineHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->Ended();
}

void RoutineHandle::Stop() {
    if (Runtime::TryCurrent()) detail::RuntimeInternal::Routines().Stop(state_.lock());
}

namespace detail {

RoutineState::~RoutineState() {
    DestroyFrame();
}

void RoutineState::DestroyFrame() {
    done = true;
    if (handle) {
        // Emptied before destroy, so a destructor in the frame that leads back here finds nothing
        // to free twice.
        auto h = std::exchange(handle, {});
        h.destroy();
    }
}

Routine RoutinePromise::get_return_object() {
    return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this));
}

void RoutinePromise::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in routine: ") + e.what());
    } catch (...) {
        Log::Error("Unknown exception in routine");
    }
    if (state) state->done = true;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) {
    RoutineState* state = h.promise().state;
    if (!state) return;
    RuntimeInternal::Routines().Suspend(*state, *this);
}

}  // namespace detail

detail::WaitAwaiter Routine::operator co_await() && {
    detail::WaitAwaiter w(detail::WaitKind::Routine);
    // The awaiter takes over the frame, so this Routine's destructor leaves it alone and Suspend
    // can start it.
    w.childFrame = Release();
    return w;
}

detail::WaitAwaiter WaitForRoutine(const RoutineHandle& other) {
    detail::WaitAwaiter w(detail::WaitKind::Routine);
    w.child = other.State();
    return w;
}

detail::WaitAwaiter WaitForAsync(std::shared_ptr<AsyncOperation> op) {
    // The captured pointer keeps the operation alive during the wait; a null one counts as done.
    return WaitUntil([op = std::move(op)] { return !op || op->isDone(); });
}

}  // namespace platform
