#pragma once
// What both singleton bases share: the registered instance (weak, so a destroyed object or a torn-down
// runtime reads as none), its release when that object is destroyed, and the SetUp hook. Singleton<T>
// registers at creation; AutoInstantiateSingletonZOV<T> registers the object its Ins() creates.

#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ZOVExtension {

template <class T>
class SingletonBase : public platform::Component {
  protected:
    // The registered instance, or null.
    static T* Registered() { return instance.Get(); }
    static void Register(T* object) { instance = object; }
    // This object as a T; a subclass that names another class as its T fails with an invalid cast.
    T* Self() {
        T* self = dynamic_cast<T*>(this);
        if (!self) throw std::bad_cast();
        return self;
    }

    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }
    virtual void SetUp() {}

  private:
    static inline platform::Handle<T> instance;
};

}  // namespace ZOVExtension
