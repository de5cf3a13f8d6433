#pragma once
// A weak handle to a component together with one of its interfaces, cast once when it is made: for the
// code that asks an interface of the same component every frame. Get() reads none once the component is
// gone, like a Handle; the interface pointer is only handed out while the component lives.

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace platform {

template <class I>
class InterfaceHandle {
  public:
    InterfaceHandle() = default;

    // The component itself when it is an I, else the first I on its object; none without one.
    static InterfaceHandle Of(Component* source) {
        InterfaceHandle h;
        h.source_ = source;
        if (!source) return h;
        I* found = source->Is<I>() ? dynamic_cast<I*>(source) : source->gameObject()->GetComponent<I>();
        h.Set(found);
        return h;
    }
    // An interface pointer already in hand (valid now), with the component that implements it; made from
    // `source` (by default that component).
    static InterfaceHandle FromInterface(I* found, const Component* source) {
        InterfaceHandle h;
        h.Set(found);
        h.source_ = source;
        return h;
    }
    static InterfaceHandle FromInterface(I* found) {
        InterfaceHandle h = FromInterface(found, nullptr);
        h.source_ = h.component_;
        return h;
    }

    I* Get() const { return component_.Get() ? interface_ : nullptr; }
    Component* component() const { return component_.Get(); }
    // Made from this component (or both none): a holder that follows a changing source re-makes it only
    // when the source changed.
    bool MadeFrom(const Component* source) const { return source_ == Handle<Component>(source); }

  private:
    void Set(I* found) {
        interface_ = found;
        if constexpr (std::is_base_of_v<Component, I>)
            component_ = found;
        else
            component_ = dynamic_cast<Component*>(found);
        if (!component_.Get()) interface_ = nullptr;
    }

    Handle<Component> source_;
    Handle<Component> component_;
    I* interface_ = nullptr;
};

}  // namespace platform
