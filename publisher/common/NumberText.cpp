/*
 * Formats with std::to_chars, which ignores the locale, so the decimal mark is a point; a failed
 * conversion gives "?".
 */
#include "publisher/common/NumberText.h"

#include <charconv>

namespace API {

std::string NumberText(float value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string NumberText(double value) {
    // The shortest form of a double takes at most 24 characters.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace API
