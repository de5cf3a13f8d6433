#pragma once
// Scene singleton: a manager placed in a scene registers itself at creation and is reached through Ins().
// The last one created wins; Ins() never creates one and is none once the registered object is gone.
// Subclasses put their set-up in SetUp; one that overrides Awake or OnDestroy calls the base first.

#include "framework/common/SingletonBase.h"

namespace ZOVExtension {

template <class T>
class Singleton : public SingletonBase<T> {
  public:
    // The registered instance, or null. Valid until the end of the frame; do not store it.
    static T* Ins() { return SingletonBase<T>::Registered(); }

  protected:
    // Registers, then runs SetUp, so SetUp may already use Ins().
    void Awake() override {
        SingletonBase<T>::Register(this->Self());
        this->SetUp();
    }
};

}  // namespace ZOVExtension
