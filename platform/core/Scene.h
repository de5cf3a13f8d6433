#pragma once
// Scenes: registered by name (a builder that creates the scene's objects), loaded in single mode, which
// destroys every object that is not persistent - objects made by the disable and destroy steps of that
// tear-down included. The first scene's managers mark their roots persistent.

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
    // Immediate load (boot and tests). Inside a frame's steps it would free objects the running pass still
    // walks: refused there (debug builds stop; release builds log it and queue it as LoadSceneAsync, and it
    // returns false).
    static bool LoadScene(const std::string& name);
    static Scene GetActiveScene();
    static Event<Scene>& sceneLoaded();
    // Keeps the object's root (and everything under it) across scene loads.
    static void DontDestroyOnLoad(GameObject* object);
};

}  // namespace platform
