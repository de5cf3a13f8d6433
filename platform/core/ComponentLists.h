#pragma once
// Lists of the components of a few types, kept by the runtime, so that the searches a frame makes (the
// camera, renderers, UI graphics, the trigger interfaces, ...) are lookups instead of a walk over every
// object with a cast per component. A type opts in once, in its header, after its definition:
//
//     ZOV_KEEP_COMPONENT_LIST(platform::Camera);
//
// FindObjectOfType, FindObjectsOfType, VisitObjectsOfType and GameObject::GetComponent(s) of such a type read
// its list, or the marks a component and its object carry, instead of casting: same results, same order.
// Any type a component can be cast to may opt in (interfaces too), at most kMaxComponentLists of them; types
// beyond that are searched as every other type is.

#include <cstdint>
#include <type_traits>

namespace platform {

class Component;

// True for the types that keep a list (ZOV_KEEP_COMPONENT_LIST).
template <class T>
struct KeepsComponentList : std::false_type {};

namespace detail {

constexpr int kMaxComponentLists = 64;
using ComponentTest = bool (*)(const Component*);

// Gives a type its list on first use (-1 once all are taken); the components that exist by then join it at
// once, in walk order, and every component attached later joins the lists of the types it is.
int AddComponentList(ComponentTest isOfType);
// How many types have lists; it only grows.
int ComponentListCount();
// The lists a component belongs to, by testing it against every type that has one.
uint64_t ComponentListsOf(const Component* component);

template <class T>
int ComponentListOf() {
    static const int index =
        AddComponentList([](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
    return index;
}

// The lists of every component of the concrete type T, worked out from the first one attached (and again
// when a type has joined since).
template <class T>
uint64_t ComponentListsOfType(const Component* component) {
    static int known = -1;
    static uint64_t lists = 0;
    if (known != ComponentListCount()) {
        lists = ComponentListsOf(component);
        known = ComponentListCount();
    }
    return lists;
}

// A listed component as the type whose list it is on.
template <class T>
T* ListedAs(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(c);
    else
        return dynamic_cast<T*>(c);
}

}  // namespace detail
}  // namespace platform

#define ZOV_KEEP_COMPONENT_LIST(Type) \
    template <>                       \
    struct platform::KeepsComponentList<Type> : std::true_type {}
