#pragma once
// Scene-object helpers (global namespace, like the engine's own helpers).

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

class EntityExtension {
  public:
    // The object's existing T, or a new one.
    template <class T>
    static T* AddUniqueComponent(platform::GameObject* go) {
        if (T* existing = go->GetComponent<T>()) return existing;
        return go->AddComponent<T>();
    }
    template <class C>
    static void SetActive(const std::vector<C*>& components, bool isActive) {
        for (C* c : components) c->gameObject()->SetActive(isActive);
    }
    // Activates each element's object in turn, `time` seconds of game time apart, and ends `time` after the
    // last. Handles: an element destroyed while the routine waits is passed over.
    template <class C>
    static platform::Routine IEActive(std::vector<platform::Handle<C>> components, float time) {
        for (const auto& h : components) {
            if (C* c = h.Get()) c->gameObject()->SetActive(true);
            co_await platform::WaitForSeconds(time);
        }
    }
};
