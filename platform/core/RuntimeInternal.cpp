/*
 * Gives GameObject, Component and Transform their way into the private side of the current
 * Runtime, and handles reports of API misuse. The forwarding methods hold no state: nearly all
 * look up the current Runtime on each call and pass their arguments on. Misuse reports go to the
 * log first, then to one replaceable process-wide handler.
 */
#include "platform/core/RuntimeInternal.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneLoader.h"

namespace platform::detail {

void RuntimeInternal::OnBecameActive(GameObject* go) {
    Runtime::Current().OnBecameActive(go);
}
void RuntimeInternal::OnBecameInactive(GameObject* go) {
    Runtime::Current().OnBecameInactive(go);
}
void RuntimeInternal::ActivateComponent(Component* c) {
    Runtime::Current().ActivateComponent(c);
}
void RuntimeInternal::QueueActivation(Component* c) {
    // Only appends, without checking that a batch is open; the queue is run when the outermost
    // batch closes.
    Runtime::Current().batchQueue_.emplace_back(c);
}

void RuntimeInternal::ListSteps(Component* c) {
    Runtime::Current().ListSteps(c);
}

void RuntimeInternal::UnlistSteps(Component* c) {
    Runtime::Current().UnlistSteps(c);
}

void RuntimeInternal::FillComponentList(int index, bool (*isOfType)(const Component*)) {
    // Unlike its neighbours this tolerates having no runtime: the call then does nothing.
    if (Runtime* rt = Runtime::TryCurrent()) rt->FillComponentList(index, isOfType);
}

void RuntimeInternal::RequestDestroy(GameObject* go, double delay) {
    Runtime::Current().RequestDestroy(go, delay);
}
void RuntimeInternal::RequestDestroy(Component* c) {
    Runtime::Current().RequestDestroy(c);
}
void RuntimeInternal::DestroyNow(GameObject* go) {
    Runtime::Current().DestroyNow(go);
}
bool RuntimeInternal::IsGone(const GameObject* go) {
    return go->gone_;
}
void RuntimeInternal::FreeGone() {
    Runtime::Current().FreeGone();
}

void RuntimeInternal::AddRoot(GameObject* go) {
    Runtime::Current().AddRoot(go);
}
void RuntimeInternal::RemoveRoot(GameObject* go) {
    Runtime::Current().RemoveRoot(go);
}
void RuntimeInternal::SetRootIndex(GameObject* go, int index) {
    Runtime::Current().SetRootIndex(go, index);
}
void RuntimeInternal::SetSceneId(GameObject* go, int sceneId) {
    go->sceneId_ = sceneId;
}

RoutineScheduler& RuntimeInternal::Routines() {
    return *Runtime::Current().routines_;
}
SceneLoader& RuntimeInternal::Scenes() {
    return *Runtime::Current().scenes_;
}

void RuntimeInternal::SetTimeScale(double scale) {
    // Negative scales become 0, so -0.5 stores 0; a NaN also ends as 0, because std::max keeps its
    // first argument when the comparison fails.
    Runtime::Current().timeScale_ = std::max(0.0, scale);
}
void RuntimeInternal::SetTargetFrameRate(int fps) {
    Runtime::Current().targetFrameRate_ = fps;
}

namespace {

#ifndef NDEBUG
void StopTheProcess(std::string_view message) {
    // A string_view need not end in a null character, so the length is passed as the precision.
    std::fprintf(stderr, "fatal: %.*s\n", int(message.size()), message.data());
    std::abort();
}
#endif

UsageErrorHandler& Handler() {
#ifdef NDEBUG
    static UsageErrorHandler handler;  // release: the log line is all
#else
    static UsageErrorHandler handler = StopTheProcess;
#endif
    return handler;
}

}  // namespace

void UsageError(std::string_view message) {
    Log::Error(message);
    // Logged before this call because the debug default aborts. With an empty or returning
    // handler, control goes back to the caller.
    if (const auto& handler = Handler()) handler(message);
}

// Returns the previous handler so a caller can restore it later; an empty one leaves only the log
// line.
UsageErrorHandler SetUsageErrorHandler(UsageErrorHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

}  // namespace platform::detail
