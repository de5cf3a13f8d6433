#pragma once
// A call that content binds to an event of a component: a target component and the name of one of its
// methods registered for content (TypeBuilder::Method). When the event fires, the method runs with the
// event's argument when it takes one (a player, a box) and with nothing otherwise.
//
//   "onInteracted": [{"target": {"ref": 12}, "method": "Collect"}]
//
// The target is held by handle: a target destroyed since does nothing. A method its type does not have
// fails the load, naming the file and the field.

#include <string>
#include <vector>

#include "platform/content/TypeRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace platform {

struct BoundCall {
    Handle<Component> target;
    std::string method;

    // Runs the method on the target with `argument` (may be null). False when the target is gone or its
    // type has no such method (logged: content can only get there by a target whose type changed).
    bool Invoke(Object* argument = nullptr) const;
    // The registered method of `component`'s own type; null when it has none of that name.
    static const MethodInfo* FindMethod(const Component* component, std::string_view name);
};

// Each call of the list in order, each inside its own guard.
void InvokeAll(const std::vector<BoundCall>& calls, Object* argument = nullptr);

template <>
struct FieldCodec<BoundCall> {
    static void Decode(const nlohmann::json& value, BoundCall& out, ReadContext& ctx);
    static void Remap(BoundCall& value, const RemapContext& ctx) {
        FieldCodec<Handle<Component>>::Remap(value.target, ctx);
    }
};

}  // namespace platform
