#include "platform/core/Runtime.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/RuntimeInternal.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Scratch.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
Runtime* gCurrent = nullptr;
}

Runtime::Runtime(std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)),
      routines_(std::make_unique<detail::RoutineScheduler>(*this)),
      scenes_(std::make_unique<detail::SceneLoader>(*this)) {
    assert(gCurrent == nullptr && "only one Runtime at a time");
    gCurrent = this;
}

Runtime::~Runtime() {
    DestroyAll();
    routines_->Clear();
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

template <class Hook>
void Runtime::ForEachSystem(const char* what, Hook hook) {
    // By index: a hook may add systems, which moves the list; those join this walk.
    for (size_t i = 0; i < systems_.size(); ++i) {
        FrameSystem* system = systems_[i].get();
        Guarded(what, [&] { (system->*hook)(); });
    }
}

void Runtime::Step() {
    if (phase_ != FramePhase::Idle) {
        detail::UsageError(
            "Runtime::Step called inside a frame's steps; a frame cannot run inside another. Step from "
            "outside the frame loop; the call was ignored.");
        return;
    }
    AdvanceClocks();

    phase_ = FramePhase::Input;
    ForEachSystem("input", &FrameSystem::PollInput);
    RunPosted();
    scenes_->ProcessPending();

    phase_ = FramePhase::Fixed;
    RunFixedSteps();

    phase_ = FramePhase::Start;
    RunStarts();

    phase_ = FramePhase::Update;
    ForEachLiveComponent(kUpdateList, [](Component* c) { Guarded("Update", [&] { c->Update(); }); });

    phase_ = FramePhase::Routines;
    routines_->ResumeAll(false);

    phase_ = FramePhase::Systems;
    ForEachSystem("system update", &FrameSystem::Update);

    phase_ = FramePhase::LateUpdate;
    ForEachLiveComponent(kLateList, [](Component* c) { Guarded("LateUpdate", [&] { c->LateUpdate(); }); });

    phase_ = FramePhase::EndOfFrame;
    routines_->ResumeAll(true);

    phase_ = FramePhase::Destroy;
    FlushDestroy();
    ForEachSystem("end of frame", &FrameSystem::EndFrame);
    ForEachSystem("draw", &FrameSystem::Draw);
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

void Runtime::AdvanceClocks() {
    double real = std::min(std::max(clock_->NextFrameDelta(), 0.0), kMaxFrameDelta);
    // The first frame's time is above 0 even on a clock that reports no time for it (game code takes a
    // time of 0 for "never"); a time scale of 0 still keeps game time at 0.
    if (frameCount_ == 0 && real <= 0.0) real = kFirstFrameMinDelta;
    ++frameCount_;
    unscaledDeltaTime_ = real;
    unscaledTime_ += real;
    deltaTime_ = real * timeScale_;
    time_ += deltaTime_;
}

void Runtime::Post(std::function<void()> work) {
    posted_.push_back(std::move(work));
}

void Runtime::RunPosted() {
    if (posted_.empty()) return;
    // Work posted by this work waits for the next frame; the two lists trade storage.
    ScratchVector<std::function<void()>> work;
    work->swap(posted_);
    for (auto& w : *work) Guarded("posted work", w);
}

void Runtime::RunFixedSteps() {
    // Fixed steps follow game time; none run while time is frozen.
    while (fixedTime_ + fixedDeltaTime_ <= time_ + 1e-9) {
        fixedTime_ += fixedDeltaTime_;
        inFixedStep_ = true;
        ForEachLiveComponent(kFixedList,
                             [](Component* c) { Guarded("FixedUpdate", [&] { c->FixedUpdate(); }); });
        ForEachSystem("fixed step", &FrameSystem::FixedStep);
        inFixedStep_ = false;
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
void Runtime::ForEachLiveComponent(StepList list, F&& f) {
    // Snapshot: handlers may add, deactivate or destroy during the pass. Pointers stay valid until the
    // destruction phase, and each one is re-checked before its step.
    scratch_.clear();
    for (Component* c : stepLists_[list]) {
        const GameObject* go = c->owner_;
        if (c->started_ && c->enabled_ && go->activeInHierarchy() && !go->IsDestroying())
            scratch_.push_back(c);
    }
    auto snapshot = std::move(scratch_);
    scratch_.clear();
    for (Component* c : snapshot) {
        if (c->destroying_ || !c->enableCalled_ || !c->owner_->activeInHierarchy()) continue;
        f(c);
    }
    if (scratch_.capacity() < snapshot.capacity()) scratch_ = std::move(snapshot);
}

namespace {
constexpr std::uint8_t kListBits[] = {1, 2, 4};  // Component::StepBits, by Runtime::StepList
}  // namespace

// Walk order: objects by creation, then components by attach order.
bool Runtime::WalksBefore(const Component* a, const Component* b) {
    const std::uint64_t oa = a->owner_->createOrder_, ob = b->owner_->createOrder_;
    return oa != ob ? oa < ob : a->stepOrder_ < b->stepOrder_;
}

namespace {
// The step and component lists are in walk order.
template <class Before>
void InsertInWalkOrder(std::vector<Component*>& v, Component* c, Before before) {
    // Mostly a new object's component, which goes last; one added to an older object goes in its place.
    if (v.empty() || before(v.back(), c))
        v.push_back(c);
    else
        v.insert(std::upper_bound(v.begin(), v.end(), c, before), c);
}
template <class Before>
void EraseInWalkOrder(std::vector<Component*>& v, Component* c, Before before) {
    auto it = std::lower_bound(v.begin(), v.end(), c, before);
    if (it == v.end() || *it != c) it = std::find(v.begin(), v.end(), c);
    if (it != v.end()) v.erase(it);
}
}  // namespace

void Runtime::ListSteps(Component* c) {
    c->stepOrder_ = ++nextOrder_;
    for (int list = 0; list < kStepLists; ++list)
        if (c->steps_ & kListBits[list]) InsertInWalkOrder(stepLists_[list], c, WalksBefore);
    for (std::uint64_t lists = c->lists_; lists != 0; lists &= lists - 1)
        InsertInWalkOrder(componentLists_[std::countr_zero(lists)], c, WalksBefore);
}

void Runtime::UnlistSteps(Component* c) {
    // Called from the component's destructor; its owner is still whole (being freed at most).
    for (int list = 0; list < kStepLists; ++list)
        if (c->steps_ & kListBits[list]) EraseInWalkOrder(stepLists_[list], c, WalksBefore);
    for (std::uint64_t lists = c->lists_; lists != 0; lists &= lists - 1)
        EraseInWalkOrder(componentLists_[std::countr_zero(lists)], c, WalksBefore);
}

void Runtime::FillComponentList(int index, detail::ComponentTest isOfType) {
    const std::uint64_t bit = std::uint64_t{1} << index;
    auto& list = componentLists_[index];
    // Objects in creation order and their components in order: the walk order already.
    for (const auto& go : objects_)
        for (const auto& c : go->components_) {
            if (c.get() == go->transform_ || !isOfType(c.get())) continue;
            c->lists_ |= bit;
            go->lists_ |= bit;
            list.push_back(c.get());
        }
}

namespace detail {
namespace {
std::vector<ComponentTest>& ListTests() {
    static std::vector<ComponentTest> tests;
    return tests;
}
}  // namespace

int AddComponentList(ComponentTest isOfType) {
    auto& tests = ListTests();
    if (tests.size() >= static_cast<size_t>(kMaxComponentLists)) return -1;
    const int index = static_cast<int>(tests.size());
    tests.push_back(isOfType);
    RuntimeInternal::FillComponentList(index, isOfType);
    return index;
}

int ComponentListCount() {
    return static_cast<int>(ListTests().size());
}

uint64_t ComponentListsOf(const Component* component) {
    const auto& tests = ListTests();
    uint64_t lists = 0;
    for (size_t i = 0; i < tests.size(); ++i)
        if (tests[i](component)) lists |= uint64_t{1} << i;
    return lists;
}
}  // namespace detail

// ---------------------------------------------------------------------------------------------------------
// Activation

void Runtime::OnBecameActive(GameObject* go) {
    // Snapshot: a creation step may add components.
    ScratchVector<Component*> comps;
    for (const auto& c : go->components_)
        if (c.get() != go->transform_) comps->push_back(c.get());
    for (Component* c : *comps) {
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
    ScratchVector<Component*> comps;
    for (const auto& c : go->components_)
        if (c.get() != go->transform_) comps->push_back(c.get());
    for (Component* c : *comps) {
        // An OnDisable that re-activated the object has re-enabled the rest: leave them enabled.
        if (go->activeInHierarchy_) return;
        DeactivateComponent(c);
    }
}

void Runtime::DeactivateComponent(Component* c) {
    routines_->StopAllOf(c);
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    Guarded("OnDisable", [&] { c->OnDisable(); });
}

void Runtime::EndBatch() {
    if (--batchDepth_ > 0) return;
    // Creation steps run for the whole batch. Take the queue first: a creation step that opens and closes a
    // batch of its own (instantiating, say) must create only its own objects, not run the rest of ours -
    // or the OnEnable of the component whose Awake is still running - from inside that step.
    ScratchVector<Handle<Component>> queue;
    queue->swap(batchQueue_);
    for (const auto& h : *queue)
        if (Component* c = h.Get()) ActivateComponent(c);
}

// ---------------------------------------------------------------------------------------------------------
// Objects and roots

GameObject* Runtime::CreateObject(std::string name) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    go->SetName(std::move(name));
    go->sceneId_ = scenes_->ActiveId();
    GameObject* raw = go.get();
    raw->createOrder_ = ++nextOrder_;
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
    // Sibling index among the roots of the same scene. Objects already gone in a destruction round still
    // hold their place in the list until the round ends; they do not count.
    int index = 0;
    for (GameObject* r : roots_) {
        if (r == go) return index;
        if (r->SceneId() == go->SceneId() && !r->gone_) ++index;
    }
    return -1;
}

void Runtime::SetRootIndex(GameObject* go, int index) {
    RemoveRoot(go);
    int seen = 0;
    auto it = roots_.begin();
    for (; it != roots_.end(); ++it) {
        if ((*it)->SceneId() != go->SceneId() || (*it)->gone_) continue;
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
        delayedDestroys_.emplace_back(time_ + delay, Handle<GameObject>(go));
        return;
    }
    // Mark the subtree so finds and handles-in-flight see it going.
    ScratchVector<Transform*> stack;
    stack->push_back(go->transform());
    while (!stack->empty()) {
        Transform* t = stack->back();
        stack->pop_back();
        t->gameObject()->destroying_ = true;
        for (Transform* c : t->Children()) stack->push_back(c);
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
    // Delayed destroys that are due, in the order they were asked for.
    size_t kept = 0;
    for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
        if (delayedDestroys_[i].first <= time_) {
            if (GameObject* go = delayedDestroys_[i].second.Get()) RequestDestroy(go);
        } else {
            delayedDestroys_[kept++] = delayedDestroys_[i];
        }
    }
    delayedDestroys_.resize(kept);
    // OnDestroy handlers may destroy more; keep going until nothing is left. Each round frees what it
    // destroyed in one pass over the object list.
    bool destroyedAny = false;
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        ScratchVector<Handle<Component>> comps;
        comps->swap(destroyComponents_);
        for (auto& h : *comps)
            if (Component* c = h.Get()) DestroyComponentNow(c);
        ScratchVector<Handle<GameObject>> objs;
        objs->swap(destroyObjects_);
        for (auto& h : *objs)
            if (GameObject* go = h.Get()) {
                DestroyNow(go);
                destroyedAny = true;
            }
        FreeGone();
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
    routines_->StopAllOf(c);
    c->tokens_.clear();
    auto& comps = owner->components_;
    auto it = std::find_if(comps.begin(), comps.end(), [c](const auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);
    owner->RemarkComponents();
}

void Runtime::CollectDoomed(GameObject* go, std::vector<GameObject*>& subtree) {
    subtree.clear();
    ScratchVector<Transform*> stack;
    stack->push_back(go->transform());
    while (!stack->empty()) {
        Transform* t = stack->back();
        stack->pop_back();
        subtree.push_back(t->gameObject());
        t->gameObject()->destroying_ = true;
        const auto& kids = t->Children();
        for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack->push_back(*k);
    }
}

void Runtime::DeactivateDoomed(GameObject* go) {
    if (go->activeInHierarchy_) {
        go->activeInHierarchy_ = false;
        OnBecameInactive(go);
    }
    ScratchVector<Transform*> kids;
    for (Transform* k : go->transform_->Children()) kids->push_back(k);
    for (Transform* k : *kids)
        if (k->parent() == go->transform_) DeactivateDoomed(k->gameObject());
}

void Runtime::DestroyNow(GameObject* go) {
    ScratchVector<GameObject*> doomed;
    std::vector<GameObject*>& subtree = *doomed;
    CollectDoomed(go, subtree);
    // Switched off parents first. An OnDisable handler may hand a descendant to a live parent (a moving
    // platform giving back its rider): that one is never switched off, and it lives on.
    DeactivateDoomed(go);
    for (GameObject* g : subtree) g->destroying_ = false;
    CollectDoomed(go, subtree);
    for (GameObject* g : subtree) {
        if (g->activeInHierarchy_) {
            g->activeInHierarchy_ = false;
            OnBecameInactive(g);
        } else {
            for (const auto& c : g->components_) routines_->StopAllOf(c.get());
        }
    }
    ScratchVector<Component*> comps;
    for (auto g = subtree.rbegin(); g != subtree.rend(); ++g) {
        // Snapshot: an OnDestroy handler may add a component to its own dying object.
        comps->clear();
        for (const auto& c : (*g)->components_) comps->push_back(c.get());
        for (Component* c : *comps) {
            if (c->awoken_ && c != (*g)->transform_) Guarded("OnDestroy", [&] { c->OnDestroy(); });
            routines_->StopAllOf(c);
            c->tokens_.clear();
        }
    }
    // Unlink. The handlers above may have re-parented objects of the subtree elsewhere, or live objects
    // under it: each doomed object leaves a live parent it now has (or the roots), and live objects found
    // under a doomed one go to the roots, to go in a later round of this flush. Links between doomed
    // objects are simply dropped.
    for (GameObject* g : subtree) g->gone_ = true;
    for (GameObject* g : subtree) {
        Transform* t = g->transform_;
        if (Transform* parent = t->parent_; parent && !parent->gameObject()->gone_) t->RemoveFromParent();
        // A doomed root leaves the roots when the round frees it (RootIndex skips it until then).
        for (Transform* k : t->children_) {
            if (k->gameObject()->gone_) continue;
            k->parent_ = nullptr;
            AddRoot(k->gameObject());
            k->MarkDirty();
            k->gameObject()->destroying_ = false;
            RequestDestroy(k->gameObject());
        }
    }
    for (GameObject* g : subtree) {
        g->transform_->parent_ = nullptr;
        g->transform_->children_.clear();
        // Handles read none from here on, as if it were freed already.
        detail::RetireHandles(*g);
        for (const auto& c : g->components_) detail::RetireHandles(*c);
    }
    goneCount_ += subtree.size();
}

void Runtime::FreeGone() {
    if (goneCount_ == 0) return;
    std::erase_if(roots_, [](const GameObject* r) { return r->gone_; });
    ScratchVector<std::unique_ptr<GameObject>> gone;
    size_t kept = 0;
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (objects_[i]->gone_)
            gone->push_back(std::move(objects_[i]));
        else if (kept++ != i)
            objects_[kept - 1] = std::move(objects_[i]);
    }
    objects_.resize(kept);
    goneCount_ = 0;
    // Newest first: children, made after their parents, mostly go before them.
    while (!gone->empty()) gone->pop_back();
}

void Runtime::DestroyAll() {
    while (!roots_.empty()) {
        // Last root first. What the steps make joins the roots and goes in the next round.
        const std::vector<GameObject*> roots = roots_;
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            if (!(*it)->gone_) DestroyNow(*it);
        FreeGone();
    }
    destroyObjects_.clear();
    destroyComponents_.clear();
}

// ---------------------------------------------------------------------------------------------------------
// Scenes: the loader does the work.

void Runtime::RegisterScene(std::string name, std::function<void()> builder) {
    scenes_->Register(std::move(name), std::move(builder));
}

bool Runtime::HasScene(const std::string& name) const {
    return scenes_->Has(name);
}

AsyncOperationPtr Runtime::LoadSceneAsync(std::string name) {
    return scenes_->LoadAsync(std::move(name));
}

bool Runtime::LoadScene(const std::string& name) {
    return scenes_->LoadNow(name);
}

Scene Runtime::ActiveScene() const {
    return scenes_->Active();
}

void Runtime::MarkPersistent(GameObject* object) {
    scenes_->MarkPersistent(object);
}

}  // namespace platform
