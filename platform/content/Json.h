#pragma once
// JSON values for the game: the platform's one JSON type, the same the content API reads and the one the
// game's stored records and settings use (build, read members, dump, parse). A type of the game converts
// to and from it through `to_json(platform::Json&, const T&)` / `from_json(const platform::Json&, T&)`
// declared beside the type.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/content/JsonFwd.h"

namespace platform {

// Every failure of a checked read (a member of the wrong kind, a number out of range); the first kind of
// failure alone.
using JsonError = Json::exception;
using JsonTypeError = Json::type_error;

// The text as JSON; none when it is not JSON. Never throws.
std::optional<Json> ParseJson(std::string_view text);

// What a reader throws for a value of the wrong kind, or a number its field cannot hold; both are
// JsonError. `at` is the value read (its place shows in the message where the library tracks it).
[[noreturn]] void ThrowJsonTypeError(const std::string& what, const Json& at);
[[noreturn]] void ThrowJsonRangeError(const std::string& what, const Json& at);

}  // namespace platform
