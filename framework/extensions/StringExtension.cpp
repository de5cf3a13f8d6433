/*
 * Repeats text and pads strings to a length measured in UTF-16 units, although the strings
 * themselves are UTF-8.
 */
#include "framework/extensions/StringExtension.h"

namespace ZOVExtension {

std::string StringExtension::Loop(std::string_view str, int loop) {
    std::string out;
    // This must come before the reserve: a negative loop cast to size_t would ask for an enormous
    // buffer.
    if (loop <= 0) return out;
    out.reserve(str.size() * static_cast<size_t>(loop));
    for (int i = 0; i < loop; ++i) out += str;
    return out;
}

// "7" filled with "0" to 3 gives "007". A str already long enough comes back whole, never cut.
std::string StringExtension::FillBefore(std::string_view str, std::string_view fill, int maxLength) {
    return Loop(fill, maxLength - Utf16Length(str)) + std::string(str);
}

std::string StringExtension::FillAfter(std::string_view str, std::string_view fill, int maxLength) {
    return std::string(str) + Loop(fill, maxLength - Utf16Length(str));
}

int StringExtension::Utf16Length(std::string_view utf8) {
    int units = 0;
    for (unsigned char c : utf8) {
        if ((c & 0xC0) == 0x80) continue;  // continuation byte
        units += (c >= 0xF0) ? 2 : 1;      // four-byte sequences are surrogate pairs
    }
    return units;
}

}  // namespace ZOVExtension
