/*
 * Turns an analytics parameter's value, number or text, into text, as a new string or at the end
 * of the caller's.
 */
#include "platform/services/AnalyticsService.h"

#include <fmt/format.h>

#include <iterator>

namespace platform {

std::string AnalyticsParameter::Text() const {
    if (const auto* number = std::get_if<double>(&value)) return fmt::format("{}", *number);
    return std::get<std::string>(value);
}

// Formats a number straight into `out`, with no temporary string.
void AnalyticsParameter::AppendText(std::string& out) const {
    if (const auto* number = std::get_if<double>(&value))
        fmt::format_to(std::back_inserter(out), "{}", *number);
    else
        out += std::get<std::string>(value);
}

}  // namespace platform
