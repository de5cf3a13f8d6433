#pragma once
// A weak reference to an interface that some component implements: how a lower layer refers to what a
// higher layer builds (a house for the world manager, a ground for the player) without naming its class.
// It holds the component by handle, so it reads as none once that component is destroyed.
//
// In content it is a field like a handle, {"ref": localId} or null (FieldCodec.h): a reference to a scene
// object (or its transform) takes the first of the object's components that implements the interface; a
// reference to a component takes that component. Either way a referenced object that does not implement it
// fails the load, naming the file and the field, instead of reading as none later.
//
// FindInterface<I>() is the same rule for code that holds a component or an object at run time.

#include <cstddef>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

// The interface on the object itself, else (for an object, its transform or any of its components) the
// first component of the same scene object that implements it; null for none.
template <class I>
I* FindInterface(const Object* object) {
    if (!object) return nullptr;
    const auto* component = dynamic_cast<const Component*>(object);
    // A type with a component list tells a component that is not one without a cast.
    if (!component || component->Is<I>())
        if (auto* self = dynamic_cast<I*>(const_cast<Object*>(object))) return self;
    const GameObject* go = component ? component->gameObject() : dynamic_cast<const GameObject*>(object);
    return go ? go->GetComponent<I>() : nullptr;
}

template <class I>
class InterfaceRef {
  public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    // From a live component that implements the interface.
    template <class C>
    requires(std::is_base_of_v<Component, C>&& std::is_convertible_v<C*, I*>)
        InterfaceRef(C* component)  // NOLINT: implicit on purpose, as a handle is taken from a live pointer
        : component_(component), interface_(component) {}

    // The component of `object` that implements I, by FindInterface; none when there is none.
    static InterfaceRef Of(const Object* object) {
        InterfaceRef ref;
        if (I* found = FindInterface<I>(object)) {
            ref.component_ = dynamic_cast<Component*>(found);
            ref.interface_ = ref.component_ ? found : nullptr;
        }
        return ref;
    }

    // Valid for this frame, like Handle::Get().
    I* Get() const { return component_.Get() ? interface_ : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The implementing component itself (its object, its transform).
    Component* GetComponent() const { return component_.Get(); }
    void Reset() {
        component_.Reset();
        interface_ = nullptr;
    }

    friend bool operator==(const InterfaceRef& a, const InterfaceRef& b) {
        return a.component_ == b.component_;
    }

  private:
    Handle<Component> component_;
    // The same object as component_, seen as I; read only while the handle names a live component.
    I* interface_ = nullptr;
};

}  // namespace platform
