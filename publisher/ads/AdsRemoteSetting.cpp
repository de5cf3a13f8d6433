#include "publisher/ads/AdsRemoteSetting.h"

#include <cfloat>
#include <climits>
#include <cstdint>

#include "platform/content/Json.h"

namespace API::Ads {

namespace {

// The text comes from the network: a number its field cannot hold would be an undefined conversion, so it
// rejects the text like a wrong type does.
template <class T>
bool Fits(const platform::Json& value) {
    if constexpr (std::is_same_v<T, int>) {
        if (value.is_number_unsigned())
            return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX);
        if (value.is_number_integer()) {
            const auto v = value.get<std::int64_t>();
            return v >= INT_MIN && v <= INT_MAX;
        }
        const double v = value.get<double>();
        return v > static_cast<double>(INT_MIN) - 1.0 && v < static_cast<double>(INT_MAX) + 1.0;
    } else {
        static_assert(std::is_same_v<T, float>);
        if (!value.is_number_float()) return true;  // every 64-bit integer is within float range
        const double v = value.get<double>();
        return v >= -static_cast<double>(FLT_MAX) && v <= static_cast<double>(FLT_MAX);
    }
}

template <class T>
void ReadField(const platform::Json& json, const char* key, T& field) {
    auto it = json.find(key);
    if (it == json.end()) return;
    // A JSON bool is no number and a number is no bool: a mismatch rejects the whole text.
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) platform::ThrowJsonTypeError(std::string(key) + " is not a bool", json);
    } else {
        if (!it->is_number()) platform::ThrowJsonTypeError(std::string(key) + " is not a number", json);
        if (!Fits<T>(*it)) platform::ThrowJsonRangeError(std::string(key) + " is out of range", json);
    }
    field = it->get<T>();
}

}  // namespace

AdsRemoteSetting AdsRemoteSetting::Zero() {
    AdsRemoteSetting s;
    ForEachField([&s](const char*, auto member) { s.*member = {}; });
    return s;
}

std::optional<AdsRemoteSetting> AdsRemoteSetting::Parse(std::string_view text) {
    const auto json = platform::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    try {
        return json->get<AdsRemoteSetting>();
    } catch (const platform::JsonError&) {
        return std::nullopt;
    }
}

void to_json(platform::Json& json, const AdsRemoteSetting& s) {
    json = platform::Json::object();
    AdsRemoteSetting::ForEachField([&](const char* key, auto member) { json[key] = s.*member; });
}

void from_json(const platform::Json& json, AdsRemoteSetting& s) {
    if (!json.is_object()) platform::ThrowJsonTypeError("ads settings are not an object", json);
    AdsRemoteSetting r = AdsRemoteSetting::Zero();
    AdsRemoteSetting::ForEachField([&](const char* key, auto member) { ReadField(json, key, r.*member); });
    s = r;
}

}  // namespace API::Ads
