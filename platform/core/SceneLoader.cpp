#include "platform/core/SceneLoader.h"

#include <algorithm>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeInternal.h"
#include "platform/core/Transform.h"

namespace platform::detail {

SceneLoader::SceneLoader(Runtime& runtime) : runtime_(runtime) {
    activeId_ = nextId_++;
}

void SceneLoader::Register(std::string name, std::function<void()> builder) {
    builders_[std::move(name)] = std::move(builder);
}

AsyncOperationPtr SceneLoader::LoadAsync(std::string name) {
    auto op = std::make_shared<AsyncOperation>();
    pending_.emplace_back(std::move(name), op);
    return op;
}

bool SceneLoader::LoadNow(const std::string& name) {
    // Inside a frame the tear-down would free objects that the running pass still walks.
    if (runtime_.phase() != FramePhase::Idle) {
        UsageError("SceneManager::LoadScene('" + name +
                   "') called inside a frame's steps; use SceneManager::LoadSceneAsync, which loads at the "
                   "start of the next frame. Queued as LoadSceneAsync.");
        LoadAsync(name);
        return false;
    }
    auto op = std::make_shared<AsyncOperation>();
    Build(name, op);
    return !op->failed();
}

void SceneLoader::ProcessPending() {
    if (pending_.empty()) return;
    auto loads = std::move(pending_);
    pending_.clear();
    for (auto& [name, op] : loads) Build(name, op);
}

void SceneLoader::MarkPersistent(GameObject* object) {
    if (!object) return;
    Transform* root = object->transform()->root();
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        RuntimeInternal::SetSceneId(t->gameObject(), Runtime::kPersistentScene);
        for (Transform* c : t->Children()) stack.push_back(c);
    }
}

void SceneLoader::TearDownActive() {
    // Single mode: everything that is not persistent goes, with its disable and destroy steps. Objects
    // those steps make still belong to the old scene and go with it, in further rounds.
    std::vector<GameObject*> doomed;
    for (;;) {
        doomed.clear();
        for (GameObject* r : runtime_.Roots())
            if (r->SceneId() != Runtime::kPersistentScene && !RuntimeInternal::IsGone(r)) doomed.push_back(r);
        if (doomed.empty()) break;
        for (GameObject* r : doomed)
            if (!RuntimeInternal::IsGone(r)) RuntimeInternal::DestroyNow(r);  // not gone with an earlier one
        RuntimeInternal::FreeGone();
    }
}

void SceneLoader::Build(const std::string& name, const AsyncOperationPtr& op) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not registered");
        op->Fail();
        return;
    }
    const auto builder = it->second;  // a builder may register scenes
    TearDownActive();

    activeId_ = nextId_++;
    activeName_ = name;
    activeLoaded_ = false;
    runtime_.BeginBatch();
    const bool built = Guarded("scene build '" + name + "'", builder);
    runtime_.EndBatch();
    activeLoaded_ = true;
    // A builder that failed (bad content) leaves what it managed to build; the waiter learns it failed.
    if (!built) {
        op->Fail();
        return;
    }
    op->Complete();
    runtime_.sceneLoaded.Invoke(Active());
}

}  // namespace platform::detail
