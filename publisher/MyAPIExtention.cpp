/*
 * Turns an optional text into a plain one without carriage returns: "a\r\nb" becomes "a\nb".
 */
#include "publisher/MyAPIExtention.h"

#include <algorithm>

namespace API {

std::string MyAPIExtention::CheckCorrect(const std::optional<std::string>& input) {
    if (!input) return {};
    std::string out = *input;
    out.erase(std::remove(out.begin(), out.end(), '\r'), out.end());
    return out;
}

}  // namespace API
