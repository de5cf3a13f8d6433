#pragma once
// Colours: Color (float channels, 0..1 for display), Color32 (bytes), and ColorUtility (HTML-style text).

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math/Mathf.h"

namespace platform {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Per channel, alpha included; t clamped to [0, 1].
    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static constexpr Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    // Channel-wise, alpha included (a tint multiplies alpha too).
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Approximate, like vectors: equal when the channel difference is shorter than 1e-5.
    friend constexpr bool operator==(Color x, Color y) {
        Color d = x - y;
        return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-5f * 1e-5f;
    }
    friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }

    // Channels clamped to [0, 1], scaled to 0..255 and rounded.
    operator Color32() const;

    // Hue, saturation and value, each in [0, 1] (a hue of 1 is red again), to red, green and blue with
    // alpha 1. hdr: a value above 1 brightens every channel past 1 (an emission colour); without it the
    // channels are clamped to [0, 1].
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}

    // Each byte divided by 255.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }
};

class ColorUtility {
  public:
    // "RRGGBBAA": eight upper-case hex digits, no "#".
    static std::string ToHtmlStringRGBA(Color color);
    // "RRGGBB": six upper-case hex digits, no "#"; alpha is left out.
    static std::string ToHtmlStringRGB(Color color);
    // Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in either case; a missing alpha is opaque)
    // or a colour name in any case ("red", "lightblue", "grey", ...). On anything else returns false and
    // leaves out untouched.
    static bool TryParseHtmlString(std::string_view text, Color& out);
};

}  // namespace platform
