#include "platform/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
Runtime* gCurrent = nullptr;
}

Runtime::Runtime(std::unique_ptr<Clock> clock) : clock_(std::move(clock)) {
    assert(gCurrent == nullptr && "only one Runtime at a time");
    gCurrent = this;
    activeSceneId_ = nextSceneId_++;
}

Runtime::~Runtime() {
    DestroyAll();
    routines_.clear();
    while (!systems_.empty()) systems_.pop_back();  // reverse order of creation
    gCurrent = nullptr;
}

Runtime& Runtime::Current() {
    assert(gCurrent && "no Runtime exists");
    return *gCurrent;
}

Runtime* Runtime::TryCurrent() {
    return gCurrent;
}

// ---------------------------------------------------------------------------------------------------------
// Frame

void Runtime::Step() {
    const double real = std::min(std::max(clock_->NextFrameDelta(), 0.0), kMaxFrameDelta);
    ++frameCount;
    unscaledDeltaTime = real;
    unscaledTime += real;
    deltaTime = real * timeScale;
    time += deltaTime;

    phase_ = FramePhase::Input;
    for (auto& s : systems_) Guarded("input", [&] { s->PollInput(); });
    RunPosted();
    ProcessSceneLoads();

    phase_ = FramePhase::Fixed;
    RunFixedSteps();

    phase_ = FramePhase::Start;
    RunStarts();

    phase_ = FramePhase::Update;
    ForEachLiveComponent([](Component* c) { Guarded("Update", [&] { c->Update(); }); });

    phase_ = FramePhase::Routines;
    ResumeRoutines(false);

    phase_ = FramePhase::Systems;
    for (size_t i = 0; i < systems_.size(); ++i) Guarded("system update", [&] { systems_[i]->Update(); });

    phase_ = FramePhase::LateUpdate;
    ForEachLiveComponent([](Component* c) { Guarded("LateUpdate", [&] { c->LateUpdate(); }); });

    phase_ = FramePhase::EndOfFrame;
    ResumeRoutines(true);

    phase_ = FramePhase::Destroy;
    FlushDestroy();
    for (auto& s : systems_) Guarded("end of frame", [&] { s->EndFrame(); });
    for (auto& s : systems_) Guarded("draw", [&] { s->Draw(); });
    phase_ = FramePhase::Idle;
}

void Runtime::Run(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

bool Runtime::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

void Runtime::Post(std::function<void()> work) {
    posted_.push_back(std::move(work));
}

void Runtime::RunPosted() {
    if (posted_.empty()) return;
    auto work = std::move(posted_);
    posted_.clear();
    for (auto& w : work) Guarded("posted work", w);
}

void Runtime::RunFixedSteps() {
    // Fixed steps follow game time; none run while time is frozen.
    while (fixedTime + fixedDeltaTime <= time + 1e-9) {
        fixedTime += fixedDeltaTime;
        inFixedStep = true;
        ForEachLiveComponent([](Component* c) { Guarded("FixedUpdate", [&] { c->FixedUpdate(); }); });
        for (auto& s : systems_) Guarded("fixed step", [&] { s->FixedStep(); });
        inFixedStep = false;
    }
}

void Runtime::QueueStart(Component* c) {
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.emplace_back(c);
}

void Runtime::RunStarts() {
    // Starts queued while running starts run in this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].Get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_ || c->destroying_ || !c->enabled_ || !c->owner_->activeInHierarchy()) continue;
        c->started_ = true;
        Guarded("Start", [&] { c->Start(); });
    }
    startQueue_.clear();
}

template <class F>
void Runtime::ForEachLiveComponent(F&& f) {
    // Snapshot: handlers may add, deactivate or destroy during the pass. Pointers stay valid until the
    // destruction phase, and each one is re-checked before its step.
    scratch_.clear();
    for (const auto& go : objects_) {
        if (!go->activeInHierarchy() || go->IsDestroying()) continue;
        for (const auto& c : go->components_)
            if (c->started_ && c->enabled_ && c.get() != go->transform_) scratch_.push_back(c.get());
    }
    auto snapshot = std::move(scratch_);
    scratch_.clear();
    for (Component* c : snapshot) {
        if (c->destroying_ || !c->enableCalled_ || !c->owner_->activeInHierarchy()) continue;
        f(c);
    }
    if (scratch_.capacity() < snapshot.capacity()) scratch_ = std::move(snapshot);
}

// ---------------------------------------------------------------------------------------------------------
// Activation

void Runtime::OnBecameActive(GameObject* go) {
    // Snapshot: a creation step may add components.
    std::vector<Component*> comps;
    for (const auto& c : go->components_)
        if (c.get() != go->transform_) comps.push_back(c.get());
    for (Component* c : comps) {
        if (InBatch())
            batchQueue_.emplace_back(c);
        else
            ActivateComponent(c);
    }
}

void Runtime::ActivateComponent(Component* c) {
    if (c->destroying_ || !c->owner_->activeInHierarchy()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        Guarded("Awake", [&] { c->Awake(); });
    }
    if (c->destroying_ || !c->owner_->activeInHierarchy() || !c->enabled_ || c->enableCalled_) return;
    c->enableCalled_ = true;
    Guarded("OnEnable", [&] { c->OnEnable(); });
    QueueStart(c);
}

void Runtime::OnBecameInactive(GameObject* go) {
    std::vector<Component*> comps;
    for (const auto& c : go->components_)
        if (c.get() != go->transform_) comps.push_back(c.get());
    for (Component* c : comps) {
        // An OnDisable that re-activated the object has re-enabled the rest: leave them enabled.
        if (go->activeInHierarchy_) return;
        DeactivateComponent(c);
    }
}

void Runtime::DeactivateComponent(Component* c) {
    StopRoutinesOf(c);
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    Guarded("OnDisable", [&] { c->OnDisable(); });
}

void Runtime::EndBatch() {
    if (--batchDepth_ > 0) return;
    // Creation steps run for the whole batch. Take the queue first: a creation step that opens and closes a
    // batch of its own (instantiating, say) must create only its own objects, not run the rest of ours -
    // or the OnEnable of the component whose Awake is still running - from inside that step.
    auto queue = std::move(batchQueue_);
    batchQueue_.clear();
    for (const auto& h : queue)
        if (Component* c = h.Get()) ActivateComponent(c);
}

// ---------------------------------------------------------------------------------------------------------
// Objects and roots

GameObject* Runtime::CreateObject(std::string name) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    go->SetName(std::move(name));
    go->sceneId_ = activeSceneId_;
    GameObject* raw = go.get();
    objects_.push_back(std::move(go));
    roots_.push_back(raw);
    raw->activeInHierarchy_ = true;
    return raw;
}

void Runtime::AddRoot(GameObject* go) {
    roots_.push_back(go);
}

void Runtime::RemoveRoot(GameObject* go) {
    auto it = std::find(roots_.begin(), roots_.end(), go);
    if (it != roots_.end()) roots_.erase(it);
}

int Runtime::RootIndex(const GameObject* go) const {
    // Sibling index among the roots of the same scene.
    int index = 0;
    for (GameObject* r : roots_) {
        if (r == go) return index;
        if (r->SceneId() == go->SceneId()) ++index;
    }
    return -1;
}

void Runtime::SetRootIndex(GameObject* go, int index) {
    RemoveRoot(go);
    int seen = 0;
    auto it = roots_.begin();
    for (; it != roots_.end(); ++it) {
        if ((*it)->SceneId() != go->SceneId()) continue;
        if (seen == index) break;
        ++seen;
    }
    roots_.insert(it, go);
}

// ---------------------------------------------------------------------------------------------------------
// Destruction

void Runtime::RequestDestroy(GameObject* go, double delay) {
    if (!go || go->destroying_) return;
    if (delay > 0.0) {
        delayedDestroys_.emplace_back(time + delay, Handle<GameObject>(go));
        return;
    }
    // Mark the subtree so finds and handles-in-flight see it going.
    std::vector<Transform*> stack{go->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->destroying_ = true;
        for (Transform* c : t->Children()) stack.push_back(c);
    }
    destroyObjects_.emplace_back(go);
}

void Runtime::RequestDestroy(Component* c) {
    if (!c || c->destroying_) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Destroying a transform is not allowed; destroy the object instead");
        return;
    }
    c->destroying_ = true;
    destroyComponents_.emplace_back(c);
}

void Runtime::FlushDestroy() {
    for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
        if (it->first <= time) {
            if (GameObject* go = it->second.Get()) RequestDestroy(go);
            it = delayedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy handlers may destroy more; keep going until nothing is left.
    bool destroyedAny = false;
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : comps)
            if (Component* c = h.Get()) DestroyComponentNow(c);
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objs)
            if (GameObject* go = h.Get()) {
                DestroyNow(go);
                destroyedAny = true;
            }
    }
    // An object re-parented out of a doomed subtree after the request still carries the mark it got
    // then; it was not destroyed, so it lives on, and must not stay hidden from steps and finds for good.
    if (destroyedAny)
        for (const auto& go : objects_) go->destroying_ = false;
}

void Runtime::DestroyComponentNow(Component* c) {
    GameObject* owner = c->owner_;
    DeactivateComponent(c);
    if (c->awoken_) Guarded("OnDestroy", [&] { c->OnDestroy(); });
    StopRoutinesOf(c);
    c->tokens_.clear();
    auto& comps = owner->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);
}

void Runtime::DestroyNow(GameObject* go) {
    // Pre-order list of the subtree.
    std::vector<GameObject*> subtree;
    std::vector<Transform*> stack{go->transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        subtree.push_back(t->gameObject());
        t->gameObject()->destroying_ = true;
        const auto& kids = t->Children();
        for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack.push_back(*k);
    }
    for (GameObject* g : subtree) {
        if (g->activeInHierarchy_) {
            g->activeInHierarchy_ = false;
            OnBecameInactive(g);
        } else {
            for (const auto& c : g->components_) StopRoutinesOf(c.get());
        }
    }
    for (auto g = subtree.rbegin(); g != subtree.rend(); ++g) {
        // Snapshot: an OnDestroy handler may add a component to its own dying object.
        std::vector<Component*> comps;
        for (const auto& c : (*g)->components_) comps.push_back(c.get());
        for (Component* c : comps) {
            if (c->awoken_ && c != (*g)->transform_) Guarded("OnDestroy", [&] { c->OnDestroy(); });
            StopRoutinesOf(c);
            c->tokens_.clear();
        }
    }
    // Unlink, then free children before parents. The handlers above may have re-parented objects of the
    // subtree elsewhere, or live objects under it: unlink each doomed object from wherever it is now, and
    // send objects that joined the subtree meanwhile to the roots, to go in a later round of this flush.
    std::vector<GameObject*> doomed(subtree.rbegin(), subtree.rend());
    const std::unordered_set<GameObject*> doomedSet(doomed.begin(), doomed.end());
    for (GameObject* g : doomed) {
        Transform* t = g->transform_;
        const auto kids = t->children_;
        for (Transform* k : kids) {
            k->RemoveFromParent();
            if (doomedSet.count(k->gameObject())) continue;
            AddRoot(k->gameObject());
            k->MarkDirty();
            k->gameObject()->destroying_ = false;
            RequestDestroy(k->gameObject());
        }
        if (t->parent())
            t->RemoveFromParent();
        else
            RemoveRoot(g);
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [&](const auto& p) {
                                      return std::find(doomed.begin(), doomed.end(), p.get()) != doomed.end();
                                  }),
                   objects_.end());
}

void Runtime::DestroyAll() {
    while (!roots_.empty()) {
        GameObject* go = roots_.back();
        RequestDestroy(go);
        DestroyNow(go);
    }
    destroyObjects_.clear();
    destroyComponents_.clear();
}

// ---------------------------------------------------------------------------------------------------------
// Routines

std::shared_ptr<detail::RoutineState> Runtime::StartRoutine(
    Component* host, std::coroutine_handle<detail::RoutinePromise> frame) {
    if (!frame) return nullptr;
    if (!host || host->destroying_ || !host->owner_->activeInHierarchy()) {
        frame.destroy();
        return nullptr;
    }
    auto state = std::make_shared<detail::RoutineState>();
    state->handle = frame;
    state->host = Handle<Component>(host);
    frame.promise().state = state.get();
    routines_.push_back(state);
    Resume(state);
    return state;
}

void Runtime::Resume(const std::shared_ptr<detail::RoutineState>& state) {
    state->wait = detail::WaitKind::None;
    state->running = true;
    state->handle.resume();  // failures are caught by the promise and end the routine
    state->running = false;
    if (state->done || state->stopRequested) state->DestroyFrame();
}

void Runtime::SuspendRoutine(detail::RoutineState& state, detail::WaitAwaiter& wait) {
    state.wait = wait.kind;
    state.suspendFrame = frameCount;
    state.ownsChild = false;
    switch (wait.kind) {
        case detail::WaitKind::GameSeconds:
            state.until = time + wait.seconds;
            break;
        case detail::WaitKind::RealSeconds:
            state.until = unscaledTime + wait.seconds;
            break;
        case detail::WaitKind::Until:
            state.condition = std::move(wait.condition);
            break;
        case detail::WaitKind::EndOfFrame:
            // Suspended at or after this frame's end-of-frame pass: wait for the next one.
            if (phase_ == FramePhase::EndOfFrame || phase_ == FramePhase::Destroy)
                state.suspendFrame = frameCount + 1;
            break;
        case detail::WaitKind::Routine:
            if (wait.childFrame) {
                auto child = StartRoutine(state.host.Get(), wait.childFrame);
                wait.childFrame = {};
                state.child = child;
                state.ownsChild = true;
                // Stopped while the child ran its first stretch: the child goes with it.
                if (state.stopRequested) StopRoutine(child);
            } else {
                state.child = wait.child;
            }
            break;
        default:
            break;
    }
}

void Runtime::StopRoutine(const std::shared_ptr<detail::RoutineState>& state) {
    if (!state || state->done) return;
    state->stopRequested = true;
    // A child started by co_await is part of this routine and may hold references into its frame: it
    // stops first, innermost frame first, as an unwinding stack would.
    if (state->ownsChild) StopRoutine(state->child.lock());
    if (!state->running) state->DestroyFrame();
}

void Runtime::StopRoutinesOf(const Component* host) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        auto state = routines_[i];
        if (!state->done && state->host.Get() == host) StopRoutine(state);
    }
}

void Runtime::ResumeRoutines(bool endOfFrame) {
    auto snapshot = routines_;
    for (const auto& s : snapshot) {
        if (s->done || s->running) continue;
        Component* host = s->host.Get();
        if (!host || host->destroying_ || !host->owner_->activeInHierarchy()) {
            StopRoutine(s);
            continue;
        }
        bool ready = false;
        if (endOfFrame) {
            ready = s->wait == detail::WaitKind::EndOfFrame && frameCount >= s->suspendFrame;
        } else if (s->wait != detail::WaitKind::EndOfFrame && frameCount > s->suspendFrame) {
            switch (s->wait) {
                case detail::WaitKind::NextFrame:
                case detail::WaitKind::None:
                    ready = true;
                    break;
                case detail::WaitKind::GameSeconds:
                    ready = time >= s->until;
                    break;
                case detail::WaitKind::RealSeconds:
                    ready = unscaledTime >= s->until;
                    break;
                case detail::WaitKind::Until:
                    // A failing condition is a failure inside the routine: logged once, and it ends it.
                    if (!Guarded("routine condition", [&] { ready = !s->condition || s->condition(); }))
                        StopRoutine(s);
                    break;
                case detail::WaitKind::Routine: {
                    auto child = s->child.lock();
                    ready = !child || child->done;
                    break;
                }
                default:
                    break;
            }
        }
        if (ready) Resume(s);
    }
    std::erase_if(routines_, [](const auto& s) { return s->done; });
}

// ---------------------------------------------------------------------------------------------------------
// Scenes

void Runtime::RegisterScene(std::string name, std::function<void()> builder) {
    sceneBuilders_[std::move(name)] = std::move(builder);
}

AsyncOperationPtr Runtime::LoadSceneAsync(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    pendingLoads_.emplace_back(std::move(name), op);
    return op;
}

bool Runtime::LoadScene(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    BuildScene(name, op);
    return !op->failed();
}

Scene Runtime::ActiveScene() const {
    return Scene{activeSceneId_, activeSceneName_, activeSceneLoaded_};
}

void Runtime::MarkPersistent(GameObject* object) {
    if (!object) return;
    Transform* root = object->transform()->root();
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->sceneId_ = kPersistentScene;
        for (Transform* c : t->Children()) stack.push_back(c);
    }
}

void Runtime::ProcessSceneLoads() {
    if (pendingLoads_.empty()) return;
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& [name, op] : loads) BuildScene(name, op);
}

void Runtime::BuildScene(const std::string& name, const AsyncOperationPtr& op) {
    auto it = sceneBuilders_.find(name);
    if (it == sceneBuilders_.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        op->Fail();
        return;
    }
    // Single mode: everything that is not persistent goes first, with its disable and destroy steps.
    std::vector<GameObject*> doomed;
    for (GameObject* r : roots_)
        if (r->SceneId() != kPersistentScene) doomed.push_back(r);
    for (GameObject* r : doomed) {
        RequestDestroy(r);
        if (Handle<GameObject>(r)) DestroyNow(r);
    }
    std::erase_if(destroyObjects_, [](const auto& h) { return !h; });

    activeSceneId_ = nextSceneId_++;
    activeSceneName_ = name;
    activeSceneLoaded_ = false;
    BeginBatch();
    const bool built = Guarded("scene build '" + name + "'", it->second);
    EndBatch();
    activeSceneLoaded_ = true;
    // A builder that failed (bad content) leaves what it managed to build; the waiter learns it failed.
    if (!built) {
        op->Fail();
        return;
    }
    op->Complete();
    sceneLoaded.Invoke(ActiveScene());
}

}  // namespace platform
