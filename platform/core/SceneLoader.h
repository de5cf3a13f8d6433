#pragma once
// Internal: the scene loader behind SceneManager (Scene.h). Scenes are registered builders; a load in single
// mode tears down every object that is not persistent, then builds the new scene inside one batch. Loads
// run at the start of a frame (phase 1) or, for the immediate form, outside any frame. No compatibility
// promise; game code uses SceneManager.

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Scene.h"

namespace platform {

class GameObject;
class Runtime;

namespace detail {

class SceneLoader {
  public:
    explicit SceneLoader(Runtime& runtime);

    void Register(std::string name, std::function<void()> builder);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    // Queued for the start of the next frame.
    AsyncOperationPtr LoadAsync(std::string name);
    // At once; only outside a frame's steps (inside them it is refused and queued as LoadAsync).
    bool LoadNow(const std::string& name);
    // Frame phase 1: the queued loads, in order.
    void ProcessPending();

    Scene Active() const { return Scene{activeId_, activeName_, activeLoaded_}; }
    // The scene new objects join.
    int ActiveId() const { return activeId_; }
    void MarkPersistent(GameObject* object);

  private:
    void Build(const std::string& name, const AsyncOperationPtr& op);
    void TearDownActive();

    Runtime& runtime_;
    std::unordered_map<std::string, std::function<void()>> builders_;
    std::vector<std::pair<std::string, AsyncOperationPtr>> pending_;
    int activeId_ = 0;
    std::string activeName_ = "Untitled";
    int nextId_ = 1;
    bool activeLoaded_ = true;
};

}  // namespace detail
}  // namespace platform
