#pragma once
// Scenes: registered by name (a builder that creates the scene's objects), loaded in single mode, which
// destroys every object that is not persistent. The first scene's managers mark their roots persistent.

#include <functional>
#include <string>

#include "platform/core/AsyncOperation.h"

namespace platform {

class GameObject;
template <class... Args>
class Event;

struct Scene {
    int id = 0;
    std::string name;
    bool isLoaded = false;
    bool IsValid() const { return isLoaded; }
};

class SceneManager {
  public:
    static void RegisterScene(std::string name, std::function<void()> builder);
    static bool HasScene(const std::string& name);
    // Single mode: the load happens at the start of a later frame; the operation completes then.
    static AsyncOperationPtr LoadSceneAsync(std::string name);
    // Immediate load (boot and tests).
    static bool LoadScene(const std::string& name);
    static Scene GetActiveScene();
    static Event<Scene>& sceneLoaded();
    // Keeps the object's root (and everything under it) across scene loads.
    static void DontDestroyOnLoad(GameObject* object);
};

}  // namespace platform
