#pragma once
// Colour texts: "#RRGGBBAA", upper-case hexadecimal. Global, like the engine's own colour helpers.

#include <string>
#include <string_view>

#include "platform/math/Color.h"

class ColorExtension {
  public:
    // Each channel scaled by 255, rounded and clamped to 0..255.
    static std::string ToHexaCode(const platform::Color& color);
    // Any HTML colour text ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name); defaultValue otherwise.
    static platform::Color ToColor(std::string_view hexaCode, const platform::Color& defaultValue);
    // Equal once each channel is reduced to 8 bits.
    static bool SameHexaCode(const platform::Color& color1, const platform::Color& color2);
};
