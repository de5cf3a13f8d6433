#pragma once
// Text filling. Lengths count UTF-16 units (a character outside the basic plane counts 2), as the game's
// texts were measured.

#include <string>
#include <string_view>

namespace ZOVExtension {

class StringExtension {
  public:
    // str repeated loop times; empty for loop <= 0.
    static std::string Loop(std::string_view str, int loop);
    // Loop(fill, maxLength - length of str) + str. A longer fill is still repeated that many times.
    static std::string FillBefore(std::string_view str, std::string_view fill, int maxLength);
    static std::string FillAfter(std::string_view str, std::string_view fill, int maxLength);
    static int Utf16Length(std::string_view utf8);
};

}  // namespace ZOVExtension
