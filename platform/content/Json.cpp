/*
 * Wraps the JSON library's parsing and exception types, so that bad text gives an empty optional
 * and readers can throw the library's own errors.
 */
#include "platform/content/Json.h"

namespace platform {

std::optional<Json> ParseJson(std::string_view text) {
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

void ThrowJsonTypeError(const std::string& what, const Json& at) {
    throw Json::type_error::create(302, what, &at);
}

void ThrowJsonRangeError(const std::string& what, const Json& at) {
    throw Json::out_of_range::create(406, what, &at);
}

}  // namespace platform
