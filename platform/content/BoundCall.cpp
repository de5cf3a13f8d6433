/*
 * Resolves a method by name on a component's registered type, both when content is loaded and each
 * time the call fires. Decoding rejects an unknown method early, while Invoke looks it up again
 * and reports failure by its result.
 */
#include "platform/content/BoundCall.h"

#include <typeindex>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"

namespace platform {

namespace {
// typeid on a reference gives the dynamic type, so a derived component is looked up as itself, not
// as Component.
const TypeInfo* TypeOf(const Component& component) {
    return TypeRegistry::Instance().Find(std::type_index(typeid(component)));
}
}  // namespace

const MethodInfo* BoundCall::FindMethod(const Component* component, std::string_view name) {
    if (!component) return nullptr;
    const TypeInfo* type = TypeOf(*component);
    return type ? type->FindMethod(name) : nullptr;
}

bool BoundCall::Invoke(Object* argument) const {
    Component* component = target.Get();
    if (!component) return false;
    const TypeInfo* type = TypeOf(*component);
    const MethodInfo* m = type ? type->FindMethod(method) : nullptr;
    if (!m) {
        Log::Error("Bound call: " + component->TypeName() + " has no method '" + method + "'");
        return false;
    }
    m->invoke(type->self(component), argument);
    return true;
}

void InvokeAll(const std::vector<BoundCall>& calls, Object* argument) {
    // The list is walked in place, so a bound method must not add or remove entries in it.
    for (const BoundCall& call : calls) Guarded("bound call", [&] { call.Invoke(argument); });
}

void FieldCodec<BoundCall>::Decode(const nlohmann::json& value, BoundCall& out, ReadContext& ctx) {
    if (!value.is_object()) ctx.Fail("expected {\"target\": {\"ref\": id}, \"method\": name}");
    {
        // The braces end this scope before the next opens; otherwise errors would name
        // "method.target" instead of "target".
        FieldScope scope(ctx, "method");
        if (!value.contains("method") || !value["method"].is_string()) ctx.Fail("expected a method name");
        out.method = value["method"].get<std::string>();
    }
    FieldScope scope(ctx, "target");
    // Null is refused here because the handle codec would accept it as no target.
    if (!value.contains("target") || value["target"].is_null()) ctx.Fail("expected a target component");
    FieldCodec<Handle<Component>>::Decode(value["target"], out.target, ctx);
    // While checking, the handle codec leaves the target empty, so the method lookup below would
    // fail for valid content.
    if (!ctx.locals) return;  // only checking
    if (!BoundCall::FindMethod(out.target.Get(), out.method))
        ctx.Fail(detail::DescribeObject(*out.target.Get()) + " has no method '" + out.method +
                 "' for content");
}

}  // namespace platform
