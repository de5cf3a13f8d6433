/*
 * Turns hue, saturation and value into a Color, and converts between colours and HTML-style text.
 * Text output goes through Color32, so channels are clamped and rounded to bytes before they
 * become hex digits. Parsing runs the other way: hex digits or a table entry become bytes, and
 * Color32's conversion divides them by 255. The functions share no mutable state, so they can be
 * called in any order.
 */
#include "platform/math/Color.h"

#include <array>
#include <cctype>

namespace platform {

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    h = Mathf::Clamp01(h);
    s = Mathf::Clamp01(s);
    // Six sectors of 60 degrees; the last one ends at red again.
    const float sector = h * 6.0f;
    // A hue of 1 gives sector 6, which wraps to case 0; f is then 0, so the result is the same red
    // as hue 0.
    const int i = static_cast<int>(sector) % 6;
    const float f = sector - static_cast<float>(static_cast<int>(sector));
    // p is the lowest channel, q falls and t rises across a sector. Hue 0.25 with s = v = 1 gives
    // sector 1.5, so i = 1, f = 0.5, p = 0, q = 0.5 and the colour (0.5, 1, 0).
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    Color c;
    switch (i) {
        case 0:
            c = {v, t, p};
            break;
        case 1:
            c = {q, v, p};
            break;
        case 2:
            c = {p, v, t};
            break;
        case 3:
            c = {p, q, v};
            break;
        case 4:
            c = {t, p, v};
            break;
        default:
            c = {v, p, q};
            break;
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

namespace {
// Clamping first keeps the product within a byte. Halves round to even: 0.5 becomes 127.5, then
// 128.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

void AppendHex(std::string& text, uint8_t byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColour {
    std::string_view name;
    uint32_t rgb;
};

constexpr std::array<NamedColour, 23> kNamedColours{{
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},   {"blue", 0x0000FF},    {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00},  {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},  {"silver", 0xC0C0C0},  {"grey", 0x808080},
    {"gray", 0x808080},      {"black", 0x000000},  {"orange", 0xFFA500},  {"brown", 0xA52A2A},
    {"maroon", 0x800000},    {"green", 0x008000},  {"olive", 0x808000},   {"navy", 0x000080},
    {"teal", 0x008080},      {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values other than EOF, so a plain char must be cast
        // first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}
}  // namespace

Color::operator Color32() const {
    return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

std::string ColorUtility::ToHtmlStringRGBA(Color color) {
    Color32 c = color;
    std::string text;
    text.reserve(8);
    AppendHex(text, c.r);
    AppendHex(text, c.g);
    AppendHex(text, c.b);
    AppendHex(text, c.a);
    return text;
}

std::string ColorUtility::ToHtmlStringRGB(Color color) {
    return ToHtmlStringRGBA(color).substr(0, 6);
}

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& out) {
    if (!text.empty() && text[0] == '#') {
        std::string_view digits = text.substr(1);
        size_t n = digits.size();
        // This check also keeps the loop below within values[8].
        if (n != 3 && n != 4 && n != 6 && n != 8) return false;
        int values[8];
        for (size_t i = 0; i < n; ++i) {
            values[i] = HexValue(digits[i]);
            if (values[i] < 0) return false;
        }
        // Alpha starts at 255 and keeps that value when only three channels are given.
        uint8_t bytes[4] = {0, 0, 0, 255};
        bool shortForm = n <= 4;
        size_t channels = shortForm ? n : n / 2;
        for (size_t c = 0; c < channels; ++c) {
            // The short forms repeat each digit: "#F80" is "#FF8800".
            bytes[c] = shortForm ? static_cast<uint8_t>(values[c] * 17)
                                 : static_cast<uint8_t>(values[2 * c] * 16 + values[2 * c + 1]);
        }
        // Assigned only after every digit has passed, so a failed parse leaves out unchanged.
        out = Color32{bytes[0], bytes[1], bytes[2], bytes[3]};
        return true;
    }
    for (const NamedColour& named : kNamedColours) {
        if (EqualsIgnoreCase(text, named.name)) {
            // Unpacks 0xRRGGBB: orange, 0xFFA500, gives 255, 165, 0.
            out =
                Color32{static_cast<uint8_t>(named.rgb >> 16), static_cast<uint8_t>((named.rgb >> 8) & 0xFF),
                        static_cast<uint8_t>(named.rgb & 0xFF), 255};
            return true;
        }
    }
    return false;
}

}  // namespace platform
