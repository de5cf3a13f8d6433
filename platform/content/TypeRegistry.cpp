/*
 * Keeps the table of types that content can name, and turns JSON into their fields. Add files each
 * description both by kind and name and by C++ type; DecodeFields then matches JSON keys to fields
 * and hands each value to that field's decoder. Codecs call back into the helpers in detail, so a
 * value struct nested in a field ends up in DecodeFields again. Bad input ends in ctx.Fail, which
 * the code after each call counts on not to return.
 */
#include "platform/content/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform {

// The local static is built on the first call, so registrars that run during static initialisation
// can use it whatever order their object files start in.
TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

// The returned pointer stays good while more types are added: types_ owns each TypeInfo through a
// unique_ptr, so growing the vector moves the pointers, not the descriptions. byType_ and
// TypeBuilder rely on this. After a null return, TypeBuilder drops the fields and methods given to
// it.
TypeInfo* TypeRegistry::Add(TypeKind kind, std::string name, std::type_index type) {
    // A name must be unique only within its kind, but a C++ type can be registered once across all
    // kinds, since byType_ holds one entry per type.
    if (Find(kind, name) || byType_.count(type)) {
        Log::Error("Type '" + name + "' is registered twice; the second registration is ignored");
        return nullptr;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->kind = kind;
    info->type = type;
    TypeInfo* raw = info.get();
    types_.push_back(std::move(info));
    byType_[type] = raw;
    return raw;
}

const TypeInfo* TypeRegistry::Find(TypeKind kind, std::string_view name) const {
    for (const auto& t : types_)
        if (t->kind == kind && t->name == name) return t.get();
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::string TypeRegistry::NameOf(std::type_index type) const {
    const TypeInfo* info = Find(type);
    return info ? info->name : std::string();
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

// Fields are written one by one as the JSON members are visited, so a failure part way leaves the
// earlier ones already changed in target.
void TypeInfo::DecodeFields(void* target, const nlohmann::json& object, ReadContext& ctx) const {
    if (!object.is_object()) ctx.Fail("expected an object of the fields of " + name);
    for (const auto& [key, value] : object.items()) {
        FieldScope scope(ctx, key);
        const FieldInfo* field = FindField(key);
        if (!field) {
            // Likely a renamed or removed field: worth a line, not worth refusing the file.
            Log::Warning(ContentError(ctx.file, ctx.field, name + " has no such field; ignored").what());
            continue;
        }
        field->decode(target, value, ctx);
    }
}

// Only registered fields are carried over; each is assigned first and then has its references
// remapped in the target.
void TypeInfo::CopyFields(const void* source, void* target, const RemapContext& ctx) const {
    for (const auto& f : fields) f.copy(source, target, ctx);
}

namespace detail {

void DecodeValueStruct(std::type_index type, void* target, const nlohmann::json& value, ReadContext& ctx) {
    const TypeInfo* info = TypeRegistry::Instance().Find(type);
    // A type registered as a component or record is refused here too.
    if (!info || info->kind != TypeKind::Value)
        ctx.Fail("the field's type " + DescribeType(type) + " is not registered as a value type");
    info->DecodeFields(target, value, ctx);
}

void RemapValueStruct(std::type_index type, void* target, const RemapContext& ctx) {
    const TypeInfo* info = TypeRegistry::Instance().Find(type);
    // Unlike decoding, an unregistered type is no error here: the struct stays as it was copied,
    // with its references not remapped.
    if (!info || info->kind != TypeKind::Value) return;
    // The struct was already copied whole; copying each field onto itself only remaps references.
    info->CopyFields(target, target, ctx);
}

Object* ResolveLocalRef(const nlohmann::json& value, ReadContext& ctx) {
    // The id must be written as an integer: 3 passes, 3.0 does not.
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_number_integer())
        ctx.Fail("expected {\"ref\": localId} or null");
    // Read as 64 bits so that the range check sees the real number; 4294967299 narrowed straight
    // to int would become 3 and could point at a wrong object.
    const int64_t wide = value["ref"].get<int64_t>();
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        ctx.Fail("local id out of range");
    const int id = static_cast<int>(wide);
    // With no map of live objects this is only a check: the id must be among knownIds, and null is
    // returned because there is nothing to point to yet.
    if (!ctx.locals) {
        if (!ctx.knownIds || !ctx.knownIds->count(id))
            ctx.Fail("no object or component with local id " + std::to_string(id) + " in this file");
        return nullptr;
    }
    auto it = ctx.locals->find(id);
    if (it == ctx.locals->end())
        ctx.Fail("no object or component with local id " + std::to_string(id) + " in this file");
    return it->second;
}

std::string DescribeType(std::type_index type) {
    if (type == typeid(GameObject)) return "GameObject";
    if (type == typeid(Transform)) return "Transform";
    std::string name = TypeRegistry::Instance().NameOf(type);
    if (!name.empty()) return name;
    // Not registered (an interface): the C++ name, without its namespaces.
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // raw type name is used.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                 std::free);
    name = status == 0 && plain ? plain.get() : type.name();
    // For example "platform::Collider" becomes "Collider".
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string DescribeObject(const Object& object) {
    if (const auto* go = dynamic_cast<const GameObject*>(&object)) return "object '" + go->name() + "'";
    if (const auto* c = dynamic_cast<const Component*>(&object)) {
        const std::string owner = c->gameObject() ? c->gameObject()->name() : std::string();
        // typeid on the dereferenced object gives its dynamic type, so a derived component is
        // described by its own name.
        return "component " + DescribeType(typeid(*c)) + " of object '" + owner + "'";
    }
    return "the referenced object";
}

void ReadFloats(const nlohmann::json& value, float* out, int count, ReadContext& ctx) {
    static const char* const kNames[4] = {"x", "y", "z", "w"};
    auto read = [&](const nlohmann::json& v) {
        if (!v.is_number()) ctx.Fail("expected numbers");
        const double d = v.get<double>();
        // Checked after narrowing: 1e39 is finite as a double but infinite as a float, and is
        // refused.
        const float f = static_cast<float>(d);
        if (!std::isfinite(f)) ctx.Fail("number out of range");
        return f;
    };
    if (value.is_array()) {
        if (static_cast<int>(value.size()) != count)
            ctx.Fail("expected a list of " + std::to_string(count) + " numbers");
        for (int i = 0; i < count; ++i) out[i] = read(value[static_cast<size_t>(i)]);
        return;
    }
    if (value.is_object()) {
        // Missing members keep their value, as for any other field.
        for (int i = 0; i < count; ++i)
            if (value.contains(kNames[i])) out[i] = read(value[kNames[i]]);
        return;
    }
    ctx.Fail("expected a list of " + std::to_string(count) + " numbers");
}

}  // namespace detail

void FieldCodec<Quaternion>::Decode(const nlohmann::json& value, Quaternion& out, ReadContext& ctx) {
    if (value.is_array()) {
        float e[3] = {0, 0, 0};
        detail::ReadFloats(value, e, 3, ctx);
        out = Quaternion::Euler(e[0], e[1], e[2]);
        return;
    }
    if (!value.is_object()) ctx.Fail("expected Euler degrees [x, y, z] or {\"x\", \"y\", \"z\", \"w\"}");
    // ReadFloats skips absent members, which would leave zeros here, so all four are required
    // before it is called.
    float q[4] = {0, 0, 0, 0};
    for (const char* member : {"x", "y", "z", "w"})
        if (!value.contains(member)) ctx.Fail(std::string("the rotation lacks \"") + member + "\"");
    detail::ReadFloats(value, q, 4, ctx);
    // Summed in double because the square of a large float, such as 1e30, overflows float. The
    // result is scaled to unit length: (0, 0, 0, 2) has norm 2 and becomes (0, 0, 0, 1).
    const double norm =
        std::sqrt(double(q[0]) * q[0] + double(q[1]) * q[1] + double(q[2]) * q[2] + double(q[3]) * q[3]);
    if (!(norm > 1e-6)) ctx.Fail("a rotation of length zero");
    out = Quaternion(static_cast<float>(q[0] / norm), static_cast<float>(q[1] / norm),
                     static_cast<float>(q[2] / norm), static_cast<float>(q[3] / norm));
}

void FieldCodec<Color>::Decode(const nlohmann::json& value, Color& out, ReadContext& ctx) {
    if (value.is_string()) {
        // Parsed into a local, so out keeps its colour when the text is refused.
        Color c;
        if (!ColorUtility::TryParseHtmlString(value.get<std::string>(), c))
            ctx.Fail("expected a colour \"#RRGGBBAA\"");
        out = c;
        return;
    }
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Alpha starts at 1, so [1, 0, 0] gives an opaque (1, 0, 0, 1).
        float f[4] = {0, 0, 0, 1};
        if (value.size() == 3) {
            detail::ReadFloats(value, f, 3, ctx);
        } else {
            detail::ReadFloats(value, f, 4, ctx);
        }
        out = Color(f[0], f[1], f[2], f[3]);
        return;
    }
    ctx.Fail("expected a colour \"#RRGGBBAA\" or [r, g, b, a]");
}

}  // namespace platform
