#include "platform/services/AnalyticsService.h"

#include <fmt/format.h>

namespace platform {

// Turns a parameter's value into text: 2.5 becomes "2.5", a string comes back unchanged.
std::string AnalyticsParameter::Text() const {
    if (const auto* number = std::get_if<double>(&value)) return fmt::format("{}", *number);
    return std::get<std::string>(value);
}

}  // namespace platform
