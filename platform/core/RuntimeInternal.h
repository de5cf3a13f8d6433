#pragma once
// Internal to the platform layer: the runtime operations behind GameObject, Component, Transform, Time,
// routines and scene loading. No compatibility promise; game code never includes this header and uses the
// public APIs (GameObject, Component, Destroy, SceneManager, Time) instead.

#include <functional>
#include <string_view>

namespace platform {

class Component;
class GameObject;

namespace detail {

class RoutineScheduler;
class SceneLoader;

// Each call acts on Runtime::Current().
struct RuntimeInternal {
    // Activation: creation and enable steps (or queued inside a batch), and their reverse.
    static void OnBecameActive(GameObject* go);
    static void OnBecameInactive(GameObject* go);
    static void ActivateComponent(Component* c);
    static void QueueActivation(Component* c);

    // The step lists: a component joins those of the steps its type overrides when attached and leaves
    // them when freed.
    static void ListSteps(Component* c);
    static void UnlistSteps(Component* c);
    // A type's component list filled from the objects of the current runtime, if there is one.
    static void FillComponentList(int index, bool (*isOfType)(const Component*));

    // Destruction. Requests are deferred to the end of the frame; DestroyNow runs the steps of a subtree
    // at once and leaves it gone (handles read none) until FreeGone frees it.
    static void RequestDestroy(GameObject* go, double delay = 0.0);
    static void RequestDestroy(Component* c);
    static void DestroyNow(GameObject* go);
    static bool IsGone(const GameObject* go);
    static void FreeGone();

    // Roots of the object tree (Transform).
    static void AddRoot(GameObject* go);
    static void RemoveRoot(GameObject* go);
    static void SetRootIndex(GameObject* go, int index);
    static void SetSceneId(GameObject* go, int sceneId);

    static RoutineScheduler& Routines();
    static SceneLoader& Scenes();

    // Clock settings; Time is the API the game uses for them.
    static void SetTimeScale(double scale);
    static void SetTargetFrameRate(int fps);
};

// A call the platform refuses because it would break the frame's contract (an immediate scene load or a
// frame step from inside a frame). It is logged as an error; debug builds then stop, so the fault is
// found where it is made, while release builds go on with the safe form the message names.
void UsageError(std::string_view message);
// Replaces what happens after the log line (tests); returns the previous handler.
using UsageErrorHandler = std::function<void(std::string_view message)>;
UsageErrorHandler SetUsageErrorHandler(UsageErrorHandler handler);

}  // namespace detail
}  // namespace platform
