#pragma once
// Framework services that create themselves on first use and survive scene loads. Each subclass names
// itself for its scene object, since the class name cannot be read at run time:
//
//   class PoolObjects : public AutoInstantiateSingletonZOV<PoolObjects> {
//     public:
//       static constexpr std::string_view ClassName = "PoolObjects";
//   };
//
// The object is named "[ZOV Extension] " + ClassName. Subclasses that override Awake or OnDestroy call the
// base first.

#include <string>
#include <string_view>

#include "framework/common/SingletonBase.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"

namespace ZOVExtension {

template <class T>
class AutoInstantiateSingletonZOV : public SingletonBase<T> {
  public:
    // The service, created on the first call (and again after it has been destroyed). Valid until the end
    // of the frame; do not store it.
    static T* Ins() {
        if (T* live = SingletonBase<T>::Registered()) return live;
        // A SetUp that reaches Ins() gets the object being set up rather than creating another one, and
        // another one from its SetUp, and so on.
        if (creating) return underConstruction.Get();
        creating = true;
        underConstruction.Reset();
        platform::GameObject* go =
            platform::GameObject::Create(platform::Format("[ZOV Extension] {0}", T::ClassName));
        T* created = nullptr;
        try {
            created = go->AddComponent<T>();
        } catch (...) {
            creating = false;
            throw;
        }
        creating = false;
        underConstruction.Reset();
        SingletonBase<T>::Register(created);
        platform::SceneManager::DontDestroyOnLoad(go);
        return created;
    }

  protected:
    // Only SetUp: a component of this kind placed in a scene never becomes the instance.
    void Awake() override {
        if (creating && underConstruction.IsNone()) underConstruction = dynamic_cast<T*>(this);
        this->SetUp();
    }

  private:
    static inline platform::Handle<T> underConstruction;
    static inline bool creating = false;
};

}  // namespace ZOVExtension
