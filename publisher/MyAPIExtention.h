#pragma once
// Cleans the remote ads settings text: texts saved on Windows carry "\r\n" line ends.

#include <optional>
#include <string>

namespace API {

class MyAPIExtention {
  public:
    // The empty text for none; otherwise the input with every carriage return removed.
    static std::string CheckCorrect(const std::optional<std::string>& input);
};

}  // namespace API
