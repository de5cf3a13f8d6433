#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scratch.h"

namespace platform::detail {
namespace {

// A frame may be freed only when neither it nor the chain of children it awaits is running: a running
// child may hold references into every frame above it.
bool Busy(const RoutineState& state) {
    if (state.running) return true;
    if (!state.ownsChild) return false;
    auto child = state.child.lock();
    return child && Busy(*child);
}

bool HostLive(const Component* host) {
    return host && !host->IsDestroying() && host->gameObject()->activeInHierarchy();
}

}  // namespace

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    auto all = std::move(routines_);
    routines_.clear();
    all.clear();  // each state frees its frame
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* host,
                                                      std::coroutine_handle<RoutinePromise> frame,
                                                      const std::shared_ptr<RoutineState>& parent) {
    if (!frame) return nullptr;
    if (!HostLive(host)) {
        frame.destroy();
        return nullptr;
    }
    auto state = MakePooledShared<RoutineState>();
    state->handle = frame;
    state->host = Handle<Component>(host);
    state->parent = parent;
    frame.promise().state = state.get();
    routines_.push_back(state);
    // The host's own list makes stopping its routines a lookup; ended entries go before it grows.
    auto& hosted = host->routines_;
    if (hosted.size() == hosted.capacity())
        std::erase_if(hosted, [](const auto& weak) {
            auto s = weak.lock();
            return !s || s->Ended();
        });
    hosted.push_back(state);
    Resume(*state);
    return state;
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.wait = WaitKind::None;
    state.running = true;
    state.handle.resume();  // failures are caught by the promise and end the routine
    state.running = false;
    FreeFramesAfterReturn(state);
}

void RoutineScheduler::FreeFramesAfterReturn(RoutineState& state) {
    if (state.Ended() && !Busy(state)) state.DestroyFrame();
    // Routines above it that were stopped while it ran waited for control to come back out; it has.
    for (auto p = state.parent.lock(); p && p->stopRequested && p->handle && !Busy(*p); p = p->parent.lock())
        p->DestroyFrame();
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done) return;
    state->stopRequested = true;
    // A child started by co_await is part of this routine and may hold references into its frame: it
    // stops first, innermost frame first, as an unwinding stack would.
    if (state->ownsChild) Stop(state->child.lock());
    if (!Busy(*state)) state->DestroyFrame();
}

void RoutineScheduler::StopAllOf(Component* host) {
    if (!host || host->routines_.empty()) return;
    // The host keeps its list's storage for the routines it starts later (a pooled object coming back).
    ScratchVector<std::weak_ptr<RoutineState>> hosted;
    hosted->swap(host->routines_);
    for (const auto& weak : *hosted) Stop(weak.lock());
    hosted->clear();
    if (host->routines_.empty()) host->routines_.swap(*hosted);
}

void RoutineScheduler::Suspend(RoutineState& state, WaitAwaiter& wait) {
    state.wait = wait.kind;
    state.suspendFrame = runtime_.frameCount();
    state.ownsChild = false;
    switch (wait.kind) {
        case WaitKind::GameSeconds:
            state.until = runtime_.time() + wait.seconds;
            break;
        case WaitKind::RealSeconds:
            state.until = runtime_.unscaledTime() + wait.seconds;
            break;
        case WaitKind::Until:
            state.condition = std::move(wait.condition);
            break;
        case WaitKind::EndOfFrame: {
            // Suspended at or after this frame's end-of-frame pass: wait for the next one.
            const FramePhase phase = runtime_.phase();
            if (phase == FramePhase::EndOfFrame || phase == FramePhase::Destroy)
                state.suspendFrame = runtime_.frameCount() + 1;
            break;
        }
        case WaitKind::Routine:
            if (wait.childFrame) {
                auto child = Start(state.host.Get(), wait.childFrame, state.shared_from_this());
                wait.childFrame = {};
                state.child = child;
                state.ownsChild = true;
                // Stopped while the child ran its first stretch: the child goes with it.
                if (state.stopRequested) Stop(child);
            } else {
                state.child = wait.child;
            }
            break;
        default:
            break;
    }
}

bool RoutineScheduler::Ready(RoutineState& state, bool endOfFrame) {
    const int frame = runtime_.frameCount();
    if (endOfFrame) return state.wait == WaitKind::EndOfFrame && frame >= state.suspendFrame;
    if (state.wait == WaitKind::EndOfFrame || frame <= state.suspendFrame) return false;
    switch (state.wait) {
        case WaitKind::NextFrame:
        case WaitKind::None:
            return true;
        case WaitKind::GameSeconds:
            return runtime_.time() >= state.until;
        case WaitKind::RealSeconds:
            return runtime_.unscaledTime() >= state.until;
        case WaitKind::Until: {
            // A failing condition is a failure inside the routine: logged once, and it ends it.
            bool ready = false;
            if (!Guarded("routine condition", [&] { ready = !state.condition || state.condition(); })) {
                Stop(state.shared_from_this());
                return false;
            }
            return ready;
        }
        case WaitKind::Routine: {
            auto child = state.child.lock();
            return !child || child->Ended();
        }
        default:
            return false;
    }
}

void RoutineScheduler::ResumeAll(bool endOfFrame) {
    // By index up to the count at the start: routines started during the pass wait for the next one, and
    // nothing leaves the list before the pass ends, so every state stays alive while it is looked at.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (state.Ended() || state.running) continue;
        if (!HostLive(state.host.Get())) {
            Stop(state.shared_from_this());
            continue;
        }
        if (Ready(state, endOfFrame)) Resume(state);
    }
    std::erase_if(routines_, [](const auto& s) { return s->done; });
}

}  // namespace platform::detail
