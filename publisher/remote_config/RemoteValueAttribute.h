#pragma once
// Marks members of an object for binding to remote keys. C++ has no reflection, so a binder lists its
// marked members itself: an ordered table of (key, type, getter, setter), fields first, then properties,
// each group in declaration order. RemoteConfigManager::Bind walks that table.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace API::RemoteConfig {

enum class RemoteValueType { Bool, Int, Float, String };

// A member's value; the alternative matches RemoteValueType.
using RemoteValue = std::variant<bool, int32_t, float, std::string>;

RemoteValueType TypeOf(const RemoteValue& value);
// The value as text, for log lines.
std::string ToText(const RemoteValue& value);

class RemoteValueAttribute {
  public:
    explicit RemoteValueAttribute(std::string key) : Key(std::move(key)) {}
    std::string Key;
};

struct RemoteMember {
    RemoteValueAttribute attribute;
    RemoteValueType type;
    bool isProperty;
    std::function<RemoteValue()> get;
    std::function<void(const RemoteValue&)> set;  // only ever given a value of `type`

    // A field bound by reference; the table must not outlive the object.
    template <class T>
    static RemoteMember Field(std::string key, T& field) {
        return {RemoteValueAttribute(std::move(key)), TypeFor<T>(), false,
                [&field] { return RemoteValue(field); },
                [&field](const RemoteValue& v) { field = std::get<T>(v); }};
    }
    // A property through its accessors.
    template <class T>
    static RemoteMember Property(std::string key, std::function<T()> getter, std::function<void(T)> setter) {
        return {RemoteValueAttribute(std::move(key)), TypeFor<T>(), true,
                [getter = std::move(getter)] { return RemoteValue(getter()); },
                [setter = std::move(setter)](const RemoteValue& v) { setter(std::get<T>(v)); }};
    }

  private:
    template <class T>
    static constexpr RemoteValueType TypeFor() {
        if constexpr (std::is_same_v<T, bool>)
            return RemoteValueType::Bool;
        else if constexpr (std::is_same_v<T, int32_t>)
            return RemoteValueType::Int;
        else if constexpr (std::is_same_v<T, float>)
            return RemoteValueType::Float;
        else {
            static_assert(std::is_same_v<T, std::string>, "remote values are bool, int, float or string");
            return RemoteValueType::String;
        }
    }
};

// An object whose marked members bind to remote configuration.
class IRemoteBindable {
  public:
    virtual ~IRemoteBindable() = default;
    // Fields first, then properties, each in declaration order.
    virtual std::vector<RemoteMember> RemoteMembers() = 0;
};

}  // namespace API::RemoteConfig
