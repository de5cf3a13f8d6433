#pragma once
// The JSON value type by name only, for headers that declare conversions (Json.h has the type itself).

#include <nlohmann/json_fwd.hpp>

namespace platform {

using Json = nlohmann::json;

}  // namespace platform
