/*
 * Writes colours as hexadecimal text, reads them back, and compares them through that text.
 */
#include "framework/extensions/ColorExtension.h"

std::string ColorExtension::ToHexaCode(const platform::Color& color) {
    return "#" + platform::ColorUtility::ToHtmlStringRGBA(color);
}

platform::Color ColorExtension::ToColor(std::string_view hexaCode, const platform::Color& defaultValue) {
    platform::Color parsed;
    return platform::ColorUtility::TryParseHtmlString(hexaCode, parsed) ? parsed : defaultValue;
}

bool ColorExtension::SameHexaCode(const platform::Color& color1, const platform::Color& color2) {
    // Reds of 0.501 and 0.502 scale to 127.755 and 128.01, both 128, so they match.
    return ToHexaCode(color1) == ToHexaCode(color2);
}
