#include "framework/extensions/JsonDateTime.h"

#include <cstdint>

#include "platform/content/Json.h"

namespace ZOVExtension {

void to_json(platform::Json& json, const JsonDateTime& date) {
    json = platform::Json{{"value", date.value}};
}

void from_json(const platform::Json& json, JsonDateTime& date) {
    if (!json.is_object()) platform::ThrowJsonTypeError("JsonDateTime: not an object", json);
    const auto member = json.find("value");
    if (member == json.end()) {
        date.value = 0;
        return;
    }
    // A float or a text is not a stored date; do not let it truncate into one.
    const bool beyondInt64 = member->is_number_unsigned() && member->get<uint64_t>() > INT64_MAX;
    if (!member->is_number_integer() || beyondInt64)
        platform::ThrowJsonTypeError("JsonDateTime: value is not an integer", json);
    date.value = member->get<int64_t>();
}

}  // namespace ZOVExtension
