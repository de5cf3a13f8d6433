#pragma once
// How each field type reads from content and is copied when a live object is cloned. Included by
// TypeRegistry.h; see there for the content form of each type.
//
// Decode(json, value, ctx) throws ContentError naming the file and the field. Remap(value, ctx) fixes up
// references after a plain copy: a reference into the cloned tree points at the copy, any other is kept.

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ContentContext.h"
#include "platform/content/InterfaceRef.h"
#include "platform/content/ScriptableObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace platform {

class Prefab;
class Sprite;
class Material;
class AudioClip;

namespace detail {
// Resolve content references met inside a field (Resources.cpp); they throw ContentError naming the
// referencing file and field.
std::shared_ptr<ScriptableObject> LoadRecordForField(const std::string& path, const ReadContext& ctx);
std::shared_ptr<Prefab> LoadPrefabForField(const std::string& path, const ReadContext& ctx);
// Registered value structs (TypeRegistry.cpp).
void DecodeValueStruct(std::type_index type, void* target, const nlohmann::json& value, ReadContext& ctx);
void RemapValueStruct(std::type_index type, void* target, const RemapContext& ctx);
// The referenced local object, converted to what the handle holds; throws when it is not one.
Object* ResolveLocalRef(const nlohmann::json& value, ReadContext& ctx);
std::string DescribeType(std::type_index type);
// "object 'Name'" or "component Type of object 'Name'", for errors.
std::string DescribeObject(const Object& object);

void ReadFloats(const nlohmann::json& value, float* out, int count, ReadContext& ctx);
}  // namespace detail

template <class T, class Enable = void>
struct FieldCodec {
    // Any other type must be a registered value struct.
    static void Decode(const nlohmann::json& value, T& out, ReadContext& ctx) {
        detail::DecodeValueStruct(typeid(T), &out, value, ctx);
    }
    static void Remap(T& value, const RemapContext& ctx) { detail::RemapValueStruct(typeid(T), &value, ctx); }
};

template <>
struct FieldCodec<bool> {
    static void Decode(const nlohmann::json& value, bool& out, ReadContext& ctx) {
        if (!value.is_boolean()) ctx.Fail("expected true or false");
        out = value.get<bool>();
    }
    static void Remap(bool&, const RemapContext&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Decode(const nlohmann::json& value, T& out, ReadContext& ctx) {
        if (value.is_number_integer()) {
            if (value.is_number_unsigned()) {
                const auto v = value.get<uint64_t>();
                if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) ctx.Fail("number out of range");
                out = static_cast<T>(v);
                return;
            }
            const auto v = value.get<int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (v < 0) ctx.Fail("number out of range");
                if (static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
                    ctx.Fail("number out of range");
            } else {
                if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    v > static_cast<int64_t>(std::numeric_limits<T>::max()))
                    ctx.Fail("number out of range");
            }
            out = static_cast<T>(v);
            return;
        }
        ctx.Fail("expected a whole number");
    }
    static void Remap(T&, const RemapContext&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Decode(const nlohmann::json& value, T& out, ReadContext& ctx) {
        if (!value.is_number()) ctx.Fail("expected a number");
        const double v = value.get<double>();
        if (!std::isfinite(static_cast<T>(v))) ctx.Fail("number out of range");
        out = static_cast<T>(v);
    }
    static void Remap(T&, const RemapContext&) {}
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Decode(const nlohmann::json& value, T& out, ReadContext& ctx) {
        std::underlying_type_t<T> raw{};
        FieldCodec<std::underlying_type_t<T>>::Decode(value, raw, ctx);
        out = static_cast<T>(raw);
    }
    static void Remap(T&, const RemapContext&) {}
};

template <>
struct FieldCodec<std::string> {
    static void Decode(const nlohmann::json& value, std::string& out, ReadContext& ctx) {
        if (!value.is_string()) ctx.Fail("expected a text");
        out = value.get<std::string>();
    }
    static void Remap(std::string&, const RemapContext&) {}
};

template <>
struct FieldCodec<Vector2> {
    static void Decode(const nlohmann::json& value, Vector2& out, ReadContext& ctx) {
        float f[2] = {out.x, out.y};
        detail::ReadFloats(value, f, 2, ctx);
        out = {f[0], f[1]};
    }
    static void Remap(Vector2&, const RemapContext&) {}
};

template <>
struct FieldCodec<Vector3> {
    static void Decode(const nlohmann::json& value, Vector3& out, ReadContext& ctx) {
        float f[3] = {out.x, out.y, out.z};
        detail::ReadFloats(value, f, 3, ctx);
        out = {f[0], f[1], f[2]};
    }
    static void Remap(Vector3&, const RemapContext&) {}
};

template <>
struct FieldCodec<Vector4> {
    static void Decode(const nlohmann::json& value, Vector4& out, ReadContext& ctx) {
        float f[4] = {out.x, out.y, out.z, out.w};
        detail::ReadFloats(value, f, 4, ctx);
        out = {f[0], f[1], f[2], f[3]};
    }
    static void Remap(Vector4&, const RemapContext&) {}
};

template <>
struct FieldCodec<Quaternion> {
    // Euler degrees [x, y, z] (applied Z, X, Y) or the components {"x", "y", "z", "w"}, normalised.
    static void Decode(const nlohmann::json& value, Quaternion& out, ReadContext& ctx);
    static void Remap(Quaternion&, const RemapContext&) {}
};

template <>
struct FieldCodec<Color> {
    // "#RRGGBBAA" (or "#RRGGBB", alpha 1) or [r, g, b] / [r, g, b, a] in [0, 1].
    static void Decode(const nlohmann::json& value, Color& out, ReadContext& ctx);
    static void Remap(Color&, const RemapContext&) {}
};

template <class T>
struct FieldCodec<Handle<T>> {
    static void Decode(const nlohmann::json& value, Handle<T>& out, ReadContext& ctx) {
        if (value.is_null()) {
            out.Reset();
            return;
        }
        Object* target = detail::ResolveLocalRef(value, ctx);
        if (!ctx.locals) {  // only checking
            out.Reset();
            return;
        }
        T* typed = Convert(target);
        if (!typed) ctx.Fail("the referenced object is not a " + detail::DescribeType(typeid(T)));
        out = Handle<T>(typed);
    }
    static void Remap(Handle<T>& value, const RemapContext& ctx) {
        if (Object* copy = ctx.Find(value.Get())) value = Handle<T>(Convert(copy));
    }

  private:
    // A scene object reference also gives its transform or one of its components, and a component
    // reference gives its object.
    static T* Convert(Object* object) {
        if (auto* typed = dynamic_cast<T*>(object)) return typed;
        if constexpr (std::is_same_v<T, GameObject>) {
            if (auto* c = dynamic_cast<Component*>(object)) return c->gameObject();
        } else if constexpr (std::is_base_of_v<Component, T>) {
            if (auto* go = dynamic_cast<GameObject*>(object)) return go->GetComponent<T>();
        }
        return nullptr;
    }
};

// An interface some component implements (InterfaceRef.h): an object reference takes the first of the
// object's components that implements it, a component reference that component; anything else fails the
// field.
template <class I>
struct FieldCodec<InterfaceRef<I>> {
    static void Decode(const nlohmann::json& value, InterfaceRef<I>& out, ReadContext& ctx) {
        out.Reset();
        if (value.is_null()) return;
        Object* target = detail::ResolveLocalRef(value, ctx);
        if (!ctx.locals) return;  // only checking
        const bool wholeObject = dynamic_cast<GameObject*>(target) || dynamic_cast<Transform*>(target);
        if (wholeObject) {
            out = InterfaceRef<I>::Of(target);
            if (!out)
                ctx.Fail(detail::DescribeObject(*target) + " has no component implementing " +
                         detail::DescribeType(typeid(I)));
            return;
        }
        if (!dynamic_cast<I*>(target))
            ctx.Fail(detail::DescribeObject(*target) + " does not implement " +
                     detail::DescribeType(typeid(I)));
        out = InterfaceRef<I>::Of(target);
    }
    static void Remap(InterfaceRef<I>& value, const RemapContext& ctx) {
        if (Object* copy = ctx.Find(value.GetComponent())) value = InterfaceRef<I>::Of(copy);
    }
};

template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<ScriptableObject, T>>> {
    static void Decode(const nlohmann::json& value, std::shared_ptr<T>& out, ReadContext& ctx) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        if (!value.is_object() || !value.contains("record") || !value["record"].is_string())
            ctx.Fail("expected {\"record\": \"path\"} or null");
        const std::string path = value["record"].get<std::string>();
        auto record = detail::LoadRecordForField(path, ctx);
        auto typed = std::dynamic_pointer_cast<T>(record);
        if (!typed) {
            const ScriptableObject& actual = *record;
            ctx.Fail("record '" + path + "' is a " + detail::DescribeType(typeid(actual)) + ", not a " +
                     detail::DescribeType(typeid(T)));
        }
        out = std::move(typed);
    }
    static void Remap(std::shared_ptr<T>&, const RemapContext&) {}  // records are shared, never copied
};

// A back reference to a record that holds this one (an item naming the list it belongs to): the same
// content form as a shared reference, kept weak so that the two records do not keep each other alive. It
// reads as none once nothing else holds the referenced record.
template <class T>
struct FieldCodec<std::weak_ptr<T>, std::enable_if_t<std::is_base_of_v<ScriptableObject, T>>> {
    static void Decode(const nlohmann::json& value, std::weak_ptr<T>& out, ReadContext& ctx) {
        std::shared_ptr<T> strong;
        FieldCodec<std::shared_ptr<T>>::Decode(value, strong, ctx);
        out = strong;
    }
    static void Remap(std::weak_ptr<T>&, const RemapContext&) {}
};

template <>
struct FieldCodec<std::shared_ptr<Prefab>> {
    static void Decode(const nlohmann::json& value, std::shared_ptr<Prefab>& out, ReadContext& ctx);
    static void Remap(std::shared_ptr<Prefab>&, const RemapContext&) {}
};

// Shared assets named by path (AssetFields.cpp). Every field naming one path holds the same object; a
// missing or unreadable asset fails the field like a missing record does.
template <>
struct FieldCodec<std::shared_ptr<Sprite>> {
    // {"sprite": "Sprites/Coin"}, the plain path "Sprites/Coin", or null.
    static void Decode(const nlohmann::json& value, std::shared_ptr<Sprite>& out, ReadContext& ctx);
    static void Remap(std::shared_ptr<Sprite>&, const RemapContext&) {}
};

template <>
struct FieldCodec<std::shared_ptr<Material>> {
    // {"material": "Materials/Ground"} or null; {"record": ...} is read the same way.
    static void Decode(const nlohmann::json& value, std::shared_ptr<Material>& out, ReadContext& ctx);
    static void Remap(std::shared_ptr<Material>&, const RemapContext&) {}
};

template <>
struct FieldCodec<std::shared_ptr<AudioClip>> {
    // {"clip": "audio/click"} (the WAV file audio/click.wav, through AudioClips) or null.
    static void Decode(const nlohmann::json& value, std::shared_ptr<AudioClip>& out, ReadContext& ctx);
    static void Remap(std::shared_ptr<AudioClip>&, const RemapContext&) {}
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Decode(const nlohmann::json& value, std::vector<T>& out, ReadContext& ctx) {
        if (!value.is_array()) ctx.Fail("expected a list");
        std::vector<T> items(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            FieldScope scope(ctx, "[" + std::to_string(i) + "]");
            if constexpr (std::is_same_v<T, bool>) {
                bool b = false;
                FieldCodec<bool>::Decode(value[i], b, ctx);
                items[i] = b;
            } else {
                FieldCodec<T>::Decode(value[i], items[i], ctx);
            }
        }
        out = std::move(items);
    }
    static void Remap(std::vector<T>& value, const RemapContext& ctx) {
        if constexpr (!std::is_same_v<T, bool>)
            for (auto& item : value) FieldCodec<T>::Remap(item, ctx);
    }
};

}  // namespace platform
