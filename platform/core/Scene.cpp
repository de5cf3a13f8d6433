/*
 * Static front for scene calls that holds no state: each call goes to the current Runtime, so
 * registrations and sceneLoaded subscribers belong to that runtime and end with it.
 */
#include "platform/core/Scene.h"

#include "platform/core/Runtime.h"

namespace platform {

void SceneManager::RegisterScene(std::string name, std::function<void()> builder) {
    Runtime::Current().RegisterScene(std::move(name), std::move(builder));
}
bool SceneManager::HasScene(const std::string& name) {
    return Runtime::Current().HasScene(name);
}
AsyncOperationPtr SceneManager::LoadSceneAsync(std::string name) {
    return Runtime::Current().LoadSceneAsync(std::move(name));
}
bool SceneManager::LoadScene(const std::string& name) {
    return Runtime::Current().LoadScene(name);
}
Scene SceneManager::GetActiveScene() {
    return Runtime::Current().ActiveScene();
}
// Returns the runtime's own event by reference, so don't keep it beyond that runtime's life.
Event<Scene>& SceneManager::sceneLoaded() {
    return Runtime::Current().sceneLoaded;
}
void SceneManager::DontDestroyOnLoad(GameObject* object) {
    Runtime::Current().MarkPersistent(object);
}

}  // namespace platform
