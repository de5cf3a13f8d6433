#include "framework/extensions/JsonDateTime.h"

#include <cstdint>

namespace ZOVExtension {

void to_json(nlohmann::json& json, const JsonDateTime& date) {
    json = nlohmann::json{{"value", date.value}};
}

void from_json(const nlohmann::json& json, JsonDateTime& date) {
    if (!json.is_object())
        throw nlohmann::json::type_error::create(302, "JsonDateTime: not an object", &json);
    const auto member = json.find("value");
    if (member == json.end()) {
        date.value = 0;
        return;
    }
    // A float or a text is not a stored date; do not let it truncate into one.
    const bool beyondInt64 = member->is_number_unsigned() && member->get<uint64_t>() > INT64_MAX;
    if (!member->is_number_integer() || beyondInt64) {
        throw nlohmann::json::type_error::create(302, "JsonDateTime: value is not an integer", &json);
    }
    date.value = member->get<int64_t>();
}

}  // namespace ZOVExtension
