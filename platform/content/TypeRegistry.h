#pragma once
// Field registration: one description per component type, record type and plain value struct, written once
// in C++ and used by scene loading, template instantiation and cloning of live objects.
//
//   ZOV_REGISTER_COMPONENT(MoverVXT, "MoverVXT")
//       .Field("speed", &MoverVXT::speed)
//       .Field("target", &MoverVXT::target);   // Handle<Transform>: {"ref": 3} in content
//   ZOV_REGISTER_RECORD(ListSkinDataVXT, "ListSkinDataVXT").Field("skins", &ListSkinDataVXT::skins);
//   ZOV_REGISTER_VALUE(PriceRange).Field("low", &PriceRange::low).Field("high", &PriceRange::high);
//
// Field types and their content form (FieldCodec.h): bool, integers, enums (as int), float, double,
// std::string, Vector2/3/4 ([x, y, ...] or {"x": ..}), Quaternion (Euler degrees [x, y, z] or
// {"x","y","z","w"}), Color ("#RRGGBBAA" or [r, g, b, a]), Handle<GameObject / Transform / any component>
// ({"ref": localId} or null), std::shared_ptr<record type> ({"record": "Datas/..."} or null),
// std::weak_ptr<record type> (the same form, for a back reference to a record that holds this one),
// std::shared_ptr<Prefab> ({"prefab": "Prefabs/..."} or null), std::shared_ptr<Sprite> ({"sprite":
// "Sprites/..."}, a plain path, or null; see SpriteAsset.h), std::shared_ptr<Material> ({"material":
// "Materials/..."} or null), std::shared_ptr<AudioClip> ({"clip": "audio/..."} or null), std::vector of
// those, and registered value structs (a JSON object of their fields). Fields of a base class may be
// registered on a derived type. A member missing from the content keeps its C++ default; an unknown member is
// logged and ignored.
//
// Component types need a public default constructor. Deriving from RegisteredComponent<T> gives the
// virtual TypeName() without writing it per class.
//
// The registrar macros run at static initialisation. An object file of a static library that nothing else
// references is dropped by the linker together with its registrar, so register types that are only named
// by content from a function the program calls (TypeRegistry::Instance().Component<T>(...)), or link that
// library whole.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ContentContext.h"
#include "platform/content/ScriptableObject.h"
#include "platform/core/Component.h"

namespace platform {

enum class TypeKind { Component, Record, Value };

struct FieldInfo {
    std::string name;
    // Reads the field into the object at `target` (the registered type); a null target only checks.
    std::function<void(void* target, const nlohmann::json& value, ReadContext& ctx)> decode;
    // Copies the field from one object to another, remapping references into the cloned tree.
    std::function<void(const void* source, void* target, const RemapContext& ctx)> copy;
};

// A method content may call by name (BoundCall.h): it takes nothing, or one object argument handed over by
// the event that calls it.
struct MethodInfo {
    std::string name;
    // Calls the method on the object at `self` (the registered type) with `argument` (may be null).
    std::function<void(void* self, Object* argument)> invoke;
};

struct TypeInfo {
    std::string name;
    TypeKind kind = TypeKind::Value;
    std::type_index type = typeid(void);
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Components: adds a new one to the object. Records: makes a new one.
    std::function<Component*(GameObject&)> addComponent;
    std::function<std::shared_ptr<ScriptableObject>()> makeRecord;
    // The registered type's address inside an Object of that type (components and records).
    std::function<void*(Object*)> self;

    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    // Reads the members of a JSON object into `target` (null: check only). Throws ContentError.
    void DecodeFields(void* target, const nlohmann::json& object, ReadContext& ctx) const;
    void CopyFields(const void* source, void* target, const RemapContext& ctx) const;
};

template <class T>
class TypeBuilder;

class TypeRegistry {
  public:
    static TypeRegistry& Instance();

    template <class T>
    TypeBuilder<T> Component(std::string name);
    template <class T>
    TypeBuilder<T> Record(std::string name);
    template <class T>
    TypeBuilder<T> Value(std::string name);

    // Null when not registered (names are per kind: a component and a record may share one).
    const TypeInfo* Find(TypeKind kind, std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    // The registered name, or empty.
    std::string NameOf(std::type_index type) const;

  private:
    TypeRegistry() = default;
    TypeInfo* Add(TypeKind kind, std::string name, std::type_index type);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// Gives a component its registered name as TypeName().
template <class Derived, class Base = ::platform::Component>
class RegisteredComponent : public Base {
  public:
    using Base::Base;
    std::string TypeName() const override { return TypeRegistry::Instance().NameOf(typeid(Derived)); }
};

}  // namespace platform

#include "platform/content/FieldCodec.h"

namespace platform {

template <class T>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo* info) : info_(info) {}

    template <class C, class M>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>, "the member must belong to the type");
        FieldInfo field;
        field.name = std::move(name);
        field.decode = [member](void* target, const nlohmann::json& value, ReadContext& ctx) {
            if (target) {
                FieldCodec<M>::Decode(value, static_cast<T*>(target)->*member, ctx);
            } else {
                M scratch{};
                FieldCodec<M>::Decode(value, scratch, ctx);
            }
        };
        field.copy = [member](const void* source, void* target, const RemapContext& ctx) {
            M& out = static_cast<T*>(target)->*member;
            out = static_cast<const T*>(source)->*member;
            FieldCodec<M>::Remap(out, ctx);
        };
        if (info_) info_->fields.push_back(std::move(field));
        return *this;
    }

    // A method content may bind to an event (BoundCall.h), taking nothing or one argument of an object
    // kind (a component or scene object pointer); an argument of another kind arrives as null.
    template <class C>
    TypeBuilder& Method(std::string name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>, "the method must belong to the type");
        AddMethod(std::move(name), [method](void* self, Object*) { (static_cast<T*>(self)->*method)(); });
        return *this;
    }
    template <class C, class A>
    TypeBuilder& Method(std::string name, void (C::*method)(A*)) {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>, "the method must belong to the type");
        static_assert(std::is_base_of_v<Object, A>, "a bound method takes an object kind");
        AddMethod(std::move(name), [method](void* self, Object* argument) {
            (static_cast<T*>(self)->*method)(dynamic_cast<A*>(argument));
        });
        return *this;
    }

  private:
    void AddMethod(std::string name, std::function<void(void*, Object*)> invoke) {
        if (info_) info_->methods.push_back(MethodInfo{std::move(name), std::move(invoke)});
    }

    TypeInfo* info_;
};

template <class T>
TypeBuilder<T> TypeRegistry::Component(std::string name) {
    static_assert(std::is_base_of_v<::platform::Component, T>, "a component type derives from Component");
    TypeInfo* info = Add(TypeKind::Component, std::move(name), typeid(T));
    if (info) {
        info->addComponent = [](GameObject& go) -> ::platform::Component* { return go.AddComponent<T>(); };
        info->self = [](Object* o) -> void* { return static_cast<T*>(o); };
    }
    return TypeBuilder<T>(info);
}

template <class T>
TypeBuilder<T> TypeRegistry::Record(std::string name) {
    static_assert(std::is_base_of_v<ScriptableObject, T>, "a record type derives from ScriptableObject");
    TypeInfo* info = Add(TypeKind::Record, std::move(name), typeid(T));
    if (info) {
        info->makeRecord = [] { return std::static_pointer_cast<ScriptableObject>(std::make_shared<T>()); };
        info->self = [](Object* o) -> void* { return static_cast<T*>(o); };
    }
    return TypeBuilder<T>(info);
}

template <class T>
TypeBuilder<T> TypeRegistry::Value(std::string name) {
    static_assert(std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>);
    return TypeBuilder<T>(Add(TypeKind::Value, std::move(name), typeid(T)));
}

}  // namespace platform

#define ZOV_CONTENT_CONCAT_INNER(a, b) a##b
#define ZOV_CONTENT_CONCAT(a, b) ZOV_CONTENT_CONCAT_INNER(a, b)
#define ZOV_CONTENT_REGISTRAR(Type) \
    [[maybe_unused]] static const ::platform::TypeBuilder<Type> ZOV_CONTENT_CONCAT(zovRegistrar_, __LINE__)

#define ZOV_REGISTER_COMPONENT(Type, Name) \
    ZOV_CONTENT_REGISTRAR(Type) = ::platform::TypeRegistry::Instance().Component<Type>(Name)
#define ZOV_REGISTER_RECORD(Type, Name) \
    ZOV_CONTENT_REGISTRAR(Type) = ::platform::TypeRegistry::Instance().Record<Type>(Name)
#define ZOV_REGISTER_VALUE(Type) \
    ZOV_CONTENT_REGISTRAR(Type) = ::platform::TypeRegistry::Instance().Value<Type>(#Type)
