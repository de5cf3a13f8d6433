#pragma once
// Internal: the scheduler behind routines (Routine.h). It starts, suspends, resumes and stops routine frames
// for the runtime's resumption phases. No compatibility promise; game code uses Component::StartCoroutine,
// RoutineHandle and the waits of Routine.h.

#include <coroutine>
#include <memory>
#include <vector>

#include "platform/core/Routine.h"

namespace platform {

class Component;
class Runtime;

namespace detail {

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const Runtime& runtime) : runtime_(runtime) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the body up to its first wait. None when the host is inactive or going (the frame is freed).
    std::shared_ptr<RoutineState> Start(Component* host, std::coroutine_handle<RoutinePromise> frame,
                                        const std::shared_ptr<RoutineState>& parent = nullptr);
    // Ends the routine and the child it awaits. A frame that is running, or whose awaited child chain is,
    // goes when control comes back out of it: the running code may still use what it borrowed.
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAllOf(Component* host);
    // From a wait's await_suspend.
    void Suspend(RoutineState& state, WaitAwaiter& wait);
    // Resumption phase 5 (endOfFrame false) or 8 (true): resumes, in start order, the routines whose wait
    // is over. Routines started during the pass wait for the next one.
    void ResumeAll(bool endOfFrame);
    // Frees every frame (the runtime goes).
    void Clear();

  private:
    void Resume(RoutineState& state);
    bool Ready(RoutineState& state, bool endOfFrame);
    void FreeFramesAfterReturn(RoutineState& state);

    const Runtime& runtime_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace detail
}  // namespace platform
