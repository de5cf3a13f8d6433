#pragma once
// The engine loop. One Runtime exists at a time (tests make one per case); engine-style static APIs
// (Time, SceneManager, GameObject::Create, ...) reach it through Runtime::Current().
//
// Frame order (Step, in Runtime.cpp, top to bottom):
//   1. input polled (or replayed from a script), posted main-thread work handed over, pending scene loads
//   2. zero or more fixed steps of fixedDeltaTime: components' FixedUpdate, then systems (trigger contacts)
//   3. Start of components that became active
//   4. Update
//   5. routine resumptions (next frame, seconds, until, nested)
//   6. system updates (tweens), in creation order
//   7. LateUpdate
//   8. end-of-frame routine resumptions
//   9. deferred destruction; then, in a window, drawing
//
// The runtime owns the object list and runs activation and destruction; the routine scheduler
// (RoutineScheduler.h) and the scene loader (SceneLoader.h) are its parts. The operations that GameObject,
// Component and Transform call on it live behind RuntimeInternal.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

namespace detail {
struct RuntimeInternal;
class RoutineScheduler;
class SceneLoader;
// A small number per system type that GetSystem looks its system up by.
inline size_t NextSystemSlot() {
    static size_t next = 0;
    return next++;
}
template <class T>
size_t SystemSlot() {
    static const size_t slot = NextSystemSlot();
    return slot;
}
}  // namespace detail

// A platform facility driven by the frame loop (input, physics contacts, tweens, UI, audio, drawing).
// Systems may be added from inside any hook (a handler that makes the first tween of the run adds the
// tween manager): they join the walk under way and every later one.
class FrameSystem {
  public:
    virtual ~FrameSystem() = default;
    virtual void PollInput() {}
    virtual void FixedStep() {}  // after the components' FixedUpdate of each fixed step
    virtual void Update() {}     // phase 6, in the order systems were added
    virtual void EndFrame() {}   // after deferred destruction
    virtual void Draw() {}
};

enum class FramePhase {
    Idle,
    Input,
    Fixed,
    Start,
    Update,
    Routines,
    Systems,
    LateUpdate,
    EndOfFrame,
    Destroy
};

class Runtime {
  public:
    explicit Runtime(std::unique_ptr<Clock> clock = std::make_unique<ManualClock>());
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* TryCurrent();

    // Runs one frame. Refused from inside a frame (a step, callback or handler).
    void Step();
    void Run(int frames);
    // Steps until the condition holds, at most maxFrames; returns whether it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 100000);

    Clock& clock() { return *clock_; }
    FramePhase phase() const { return phase_; }

    // Clocks, read-only (Time.h is the game's view of them; Time::SetTimeScale sets the scale).
    double time() const { return time_; }
    double deltaTime() const { return deltaTime_; }
    double unscaledTime() const { return unscaledTime_; }
    double unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double fixedTime() const { return fixedTime_; }
    double fixedDeltaTime() const { return fixedDeltaTime_; }
    double timeScale() const { return timeScale_; }
    int frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    bool inFixedStep() const { return inFixedStep_; }
    static constexpr double kMaxFrameDelta = 1.0 / 3.0;
    // The real delta of a first frame whose clock reports none, so that the first frame's time is above 0.
    static constexpr double kFirstFrameMinDelta = 1.0 / 1000.0;

    // Systems are owned by the runtime and destroyed after every object.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        return ref;
    }
    // The first system (in the order they were added) that is a T. Found once, then a lookup: systems live
    // as long as their runtime.
    template <class T>
    T* GetSystem() const {
        static_assert(std::is_base_of_v<FrameSystem, T>);
        const size_t slot = detail::SystemSlot<T>();
        if (slot < foundSystems_.size() && foundSystems_[slot]) return static_cast<T*>(foundSystems_[slot]);
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) {
                if (slot >= foundSystems_.size()) foundSystems_.resize(slot + 1, nullptr);
                foundSystems_[slot] = t;
                return t;
            }
        return nullptr;
    }

    // Work handed over on the main thread at the start of the next frame (async completions, SDK
    // notifications). Each item runs guarded.
    void Post(std::function<void()> work);

    // Objects. Creation order is kept (finds and traversals follow it). Inside a destruction round, objects
    // whose destroy steps have run stay listed (destroying, handles none) until the round frees them.
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    const std::vector<GameObject*>& Roots() const { return roots_; }
    GameObject* CreateObject(std::string name);
    // Sibling index of a root among the roots of its scene.
    int RootIndex(const GameObject* go) const;
    // The components on a type's list (ComponentLists.h) in walk order (objects by creation, then their
    // components in order), live or not: searches filter them.
    const std::vector<Component*>& ComponentList(int index) const { return componentLists_[index]; }

    // While a batch is open (scene build, template instantiation), activation steps are queued and run in
    // order when the outermost batch closes, so every creation step sees a complete object tree.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    bool InBatch() const { return batchDepth_ > 0; }

    // Scenes (SceneManager is the game's view).
    void RegisterScene(std::string name, std::function<void()> builder);
    bool HasScene(const std::string& name) const;
    AsyncOperationPtr LoadSceneAsync(std::string name);
    // Immediate, for boot and tests; refused inside a frame (queued as LoadSceneAsync).
    bool LoadScene(const std::string& name);
    Scene ActiveScene() const;
    void MarkPersistent(GameObject* object);
    Event<Scene> sceneLoaded;
    static constexpr int kPersistentScene = -1;

  private:
    friend struct detail::RuntimeInternal;

    // Frame phases.
    void AdvanceClocks();
    template <class Hook>
    void ForEachSystem(const char* what, Hook hook);
    void RunPosted();
    void RunFixedSteps();
    void RunStarts();
    // The steps walked over the step lists; index into stepLists_.
    enum StepList { kFixedList, kUpdateList, kLateList, kStepLists };
    template <class F>
    void ForEachLiveComponent(StepList list, F&& f);
    void ListSteps(Component* c);
    void UnlistSteps(Component* c);
    void FillComponentList(int index, detail::ComponentTest isOfType);
    static bool WalksBefore(const Component* a, const Component* b);
    void FlushDestroy();

    // Activation.
    void OnBecameActive(GameObject* go);
    void OnBecameInactive(GameObject* go);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void QueueStart(Component* c);
    // Switches a tree that is being destroyed off, parents before children, skipping what its handlers
    // move out of it.
    void DeactivateDoomed(GameObject* go);
    // Pre-order list of the subtree (into subtree, emptied first), each object marked as going.
    static void CollectDoomed(GameObject* go, std::vector<GameObject*>& subtree);

    // Roots.
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    void SetRootIndex(GameObject* go, int index);

    // Destruction.
    void RequestDestroy(GameObject* go, double delay = 0.0);
    void RequestDestroy(Component* c);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void FreeGone();
    void DestroyAll();

    std::unique_ptr<Clock> clock_;
    FramePhase phase_ = FramePhase::Idle;
    double time_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double fixedTime_ = 0.0;
    double fixedDeltaTime_ = 0.02;
    double timeScale_ = 1.0;
    int frameCount_ = 0;
    int targetFrameRate_ = -1;
    bool inFixedStep_ = false;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    size_t goneCount_ = 0;  // destroyed objects waiting for FreeGone
    std::vector<std::unique_ptr<FrameSystem>> systems_;
    mutable std::vector<FrameSystem*> foundSystems_;  // by detail::SystemSlot
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<Component>> batchQueue_;
    int batchDepth_ = 0;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<std::pair<double, Handle<GameObject>>> delayedDestroys_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<std::function<void()>> posted_;
    std::vector<Component*> scratch_;
    // Per step, the components whose type overrides it, in the order a walk of the object list would meet
    // them (object creation order, then component order): live or not, a step's walk filters only these.
    std::vector<Component*> stepLists_[kStepLists];
    std::vector<Component*> componentLists_[detail::kMaxComponentLists];
    std::uint64_t nextOrder_ = 0;

    std::unique_ptr<detail::RoutineScheduler> routines_;
    std::unique_ptr<detail::SceneLoader> scenes_;
};

namespace detail {
// Whether a listed component counts for a search: itself and its object not going, its object active
// unless inactive ones are wanted.
inline bool Searched(const Component* c, bool includeInactive) {
    const GameObject* go = c->gameObject();
    return !c->IsDestroying() && !go->IsDestroying() && (includeInactive || go->activeInHierarchy());
}
}  // namespace detail

// Visits, in the same order, what FindObjectsOfType<T> lists, without making the list: for searches that
// run every frame. `visit(T*)` returns false to stop; it must not create or destroy objects. Returns false
// when a visit stopped the walk.
template <class T, class Visit>
bool VisitObjectsOfType(Visit&& visit, bool includeInactive = false) {
    if constexpr (KeepsComponentList<T>::value) {
        if (const int list = detail::ComponentListOf<T>(); list >= 0) {
            const std::vector<Component*>& listed = Runtime::Current().ComponentList(list);
            for (size_t i = 0; i < listed.size(); ++i)
                if (detail::Searched(listed[i], includeInactive) && !visit(detail::ListedAs<T>(listed[i])))
                    return false;
            return true;
        }
    }
    for (const auto& go : Runtime::Current().Objects()) {
        if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (const auto& c : go->Components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying())
                if (!visit(t)) return false;
    }
    return true;
}

// The first object (creation order) with a component of type T; inactive ones only with includeInactive.
// Finds objects whose creation step has not run yet.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    VisitObjectsOfType<T>(
        [&](T* t) {
            found = t;
            return false;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    VisitObjectsOfType<T>(
        [&](T* t) {
            out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

}  // namespace platform
