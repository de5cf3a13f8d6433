#pragma once
// The engine loop. One Runtime exists at a time (tests make one per case); engine-style static APIs
// (Time, SceneManager, GameObject::Create, ...) reach it through Runtime::Current().
//
// Frame order (Step):
//   1. input polled (or replayed from a script), posted main-thread work handed over, pending scene loads
//   2. zero or more fixed steps of fixedDeltaTime: components' FixedUpdate, then systems (trigger contacts)
//   3. Start of components that became active
//   4. Update
//   5. routine resumptions (next frame, seconds, until, nested)
//   6. system updates (tweens), in creation order
//   7. LateUpdate
//   8. end-of-frame routine resumptions
//   9. deferred destruction; then, in a window, drawing

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace platform {

// A platform facility driven by the frame loop (input, physics contacts, tweens, UI, audio, drawing).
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

    // Runs one frame.
    void Step();
    void Run(int frames);
    // Steps until the condition holds, at most maxFrames; returns whether it held.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 100000);

    Clock& clock() { return *clock_; }
    FramePhase phase() const { return phase_; }

    // Systems are owned by the runtime and destroyed after every object.
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Work handed over on the main thread at the start of the next frame (async completions, SDK
    // notifications). Each item runs guarded.
    void Post(std::function<void()> work);

    // Time state (see Time.h for the public accessors).
    double time = 0.0;
    double deltaTime = 0.0;
    double unscaledTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double fixedTime = 0.0;
    double fixedDeltaTime = 0.02;
    double timeScale = 1.0;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
    static constexpr double kMaxFrameDelta = 1.0 / 3.0;

    // Objects. Creation order is kept (finds and traversals follow it).
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }
    const std::vector<GameObject*>& Roots() const { return roots_; }
    GameObject* CreateObject(std::string name);

    // While a batch is open (scene build, template instantiation), activation steps are queued and run in
    // order when the outermost batch closes, so every creation step sees a complete object tree.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    bool InBatch() const { return batchDepth_ > 0; }

    // Scenes.
    void RegisterScene(std::string name, std::function<void()> builder);
    bool HasScene(const std::string& name) const { return sceneBuilders_.count(name) != 0; }
    AsyncOperationPtr LoadSceneAsync(std::string name);
    bool LoadScene(const std::string& name);  // immediate, for boot and tests
    Scene ActiveScene() const;
    void MarkPersistent(GameObject* object);
    Event<Scene> sceneLoaded;
    static constexpr int kPersistentScene = -1;

    // Internal, used by GameObject, Component and Transform.
    void OnBecameActive(GameObject* go);
    void OnBecameInactive(GameObject* go);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void QueueStart(Component* c);
    void QueueActivation(Component* c) { batchQueue_.emplace_back(c); }
    void RequestDestroy(GameObject* go, double delay = 0.0);
    void RequestDestroy(Component* c);
    std::shared_ptr<detail::RoutineState> StartRoutine(Component* host,
                                                       std::coroutine_handle<detail::RoutinePromise> frame);
    void StopRoutine(const std::shared_ptr<detail::RoutineState>& state);
    void StopRoutinesOf(const Component* host);
    void SuspendRoutine(detail::RoutineState& state, detail::WaitAwaiter& wait);
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    int RootIndex(const GameObject* go) const;
    void SetRootIndex(GameObject* go, int index);

  private:
    void RunPosted();
    void ProcessSceneLoads();
    void BuildScene(const std::string& name, const AsyncOperationPtr& op);
    void RunFixedSteps();
    void RunStarts();
    template <class F>
    void ForEachLiveComponent(F&& f);
    void ResumeRoutines(bool endOfFrame);
    void Resume(const std::shared_ptr<detail::RoutineState>& state);
    void FlushDestroy();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void DestroyAll();

    std::unique_ptr<Clock> clock_;
    FramePhase phase_ = FramePhase::Idle;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<std::unique_ptr<FrameSystem>> systems_;
    std::vector<Handle<Component>> startQueue_;
    std::vector<Handle<Component>> batchQueue_;
    int batchDepth_ = 0;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<std::pair<double, Handle<GameObject>>> delayedDestroys_;
    std::vector<Handle<Component>> destroyComponents_;
    std::vector<std::function<void()>> posted_;
    std::vector<Component*> scratch_;

    std::unordered_map<std::string, std::function<void()>> sceneBuilders_;
    std::vector<std::pair<std::string, AsyncOperationPtr>> pendingLoads_;
    int activeSceneId_ = 0;
    std::string activeSceneName_ = "Untitled";
    int nextSceneId_ = 1;
    bool activeSceneLoaded_ = true;
};

// The first object (creation order) with a component of type T; inactive ones only with includeInactive.
// Finds objects whose creation step has not run yet.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (const auto& go : Runtime::Current().Objects()) {
        if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
        if (auto* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (const auto& go : Runtime::Current().Objects()) {
        if (go->IsDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (auto* c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

}  // namespace platform
