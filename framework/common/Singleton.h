#pragma once
// Scene singleton: a manager placed in a scene registers itself at creation and is reached through Ins().
// The last one created wins; Ins() never creates one and is none once the registered object is gone.

#include <typeinfo>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace ZOVExtension {

template <class T>
class Singleton : public platform::Component {
  public:
    // The registered instance, or null. Valid until the end of the frame; do not store it.
    static T* Ins() { return instance.Get(); }

  protected:
    // Registers, then runs SetUp, so SetUp may already use Ins().
    void Awake() override {
        T* self = dynamic_cast<T*>(this);
        if (!self) throw std::bad_cast();  // a subclass that names another class as its T
        instance = self;
        SetUp();
    }
    void OnDestroy() override {
        if (instance.Get() == this) instance.Reset();
    }
    virtual void SetUp() {}

  private:
    // Weak, so a destroyed object (or a torn-down runtime) reads as none.
    static inline platform::Handle<T> instance;
};

}  // namespace ZOVExtension
