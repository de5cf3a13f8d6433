/*
 * Checks colour parsing, hex writing, arithmetic and HSV conversion against tables of expected
 * values. Color holds float channels that may leave the 0 to 1 range, while Color32 and hex text
 * hold bytes, so clamping and rounding happen when a value crosses from one to the other.
 * Comparisons are made in bytes where that crossing loses precision.
 */
#include "platform/math/Color.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(ColorUtility, ParsesHexFormsAndNames) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    // Short forms double each digit, so F80 is FF 88 00 and a fourth digit c is alpha CC; without
    // alpha digits the colour is opaque. Letter case is ignored in digits and names. The name
    // "green" is the half-bright HTML one, unlike Color::Green().
    const Case cases[] = {
        {"#F80", {0xFF, 0x88, 0x00, 0xFF}},     {"#f80c", {0xFF, 0x88, 0x00, 0xCC}},
        {"#FF8800", {0xFF, 0x88, 0x00, 0xFF}},  {"#ff880080", {0xFF, 0x88, 0x00, 0x80}},
        {"#aBcDeF", {0xAB, 0xCD, 0xEF, 0xFF}},  {"red", {0xFF, 0x00, 0x00, 0xFF}},
        {"DarkBlue", {0x00, 0x00, 0xA0, 0xFF}}, {"GREY", {0x80, 0x80, 0x80, 0xFF}},
        {"gray", {0x80, 0x80, 0x80, 0xFF}},     {"lightblue", {0xAD, 0xD8, 0xE6, 0xFF}},
        {"Orange", {0xFF, 0xA5, 0x00, 0xFF}},   {"aqua", {0x00, 0xFF, 0xFF, 0xFF}},
        {"magenta", {0xFF, 0x00, 0xFF, 0xFF}},  {"green", {0x00, 0x80, 0x00, 0xFF}},
    };
    for (const Case& c : cases) {
        Color out;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, out)) << c.text;
        EXPECT_EQ(Color32(out), c.expected) << c.text;
    }
}

TEST(ColorUtility, RejectsBadTextAndLeavesTheOutputAlone) {
    // Only 3, 4, 6 or 8 digits after a # are accepted, and spaces are not trimmed. "#-12" has a
    // valid length and fails only because a sign is not a hex digit.
    const char* bad[] = {"",    "#",      "#12",  "#12345", "#1234567", "#123456789", "#GGG",
                         "F80", "FF8800", "reds", " red",   "#FF8800 ", "#-12",       "rgb(1,2,3)"};
    for (const char* text : bad) {
        // Four different values, so that a write to even one channel before the failure would
        // show.
        Color out{0.25f, 0.5f, 0.75f, 0.125f};
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, out)) << text;
        EXPECT_EQ(out, Color(0.25f, 0.5f, 0.75f, 0.125f)) << text;
    }
}

TEST(ColorUtility, WritesClampedRoundedUpperCaseHex) {
    struct Case {
        Color color;
        const char* rgba;
    };
    // Channels are clamped, scaled by 255 and rounded: 0.5 gives 127.5, which becomes 128 or 80 in
    // hex; 0.2 gives 51 or 33; 1.2 and -0.3 become FF and 00.
    const Case cases[] = {
        {Color::Red(), "FF0000FF"},
        {Color::Clear(), "00000000"},
        {{0.5f, 0.5f, 0.5f, 0.5f}, "80808080"},
        {{1.2f, -0.3f, 0.2f, 1.0f}, "FF0033FF"},
        {{171 / 255.0f, 205 / 255.0f, 239 / 255.0f, 1.0f}, "ABCDEFFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(c.color), c.rgba);
        EXPECT_EQ(ColorUtility::ToHtmlStringRGB(c.color), std::string(c.rgba).substr(0, 6));
        // What was written reads back to the same bytes.
        Color back;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(std::string("#") + c.rgba, back));
        // Compared as bytes because the floats do not survive: 0.5 is written as 80 and reads back
        // as 128 / 255, about 0.502.
        EXPECT_EQ(Color32(back), Color32(c.color));
    }
}

TEST(Color, ArithmeticAndByteConversion) {
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The blend factor is clamped, so 3 stops at the end colour and does not run past it.
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3.0f), Color::White());
    EXPECT_EQ(Color::White() * Color(1, 0.5f, 0, 0.5f), Color(1, 0.5f, 0, 0.5f));
    // Sums are not clamped: two opaque colours add up to alpha 2. Only the conversion to bytes
    // limits the range.
    EXPECT_EQ(Color::Red() + Color::Blue(), Color(1, 0, 1, 2));
    EXPECT_EQ(Color32(Color(2.0f, 0.5f, -1.0f, 1.0f)), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color(Color32(255, 0, 51, 255)), Color(1.0f, 0.0f, 0.2f, 1.0f));
}

TEST(Color, HsvToRgbWalksTheHues) {
    struct Case {
        float h, s, v;
        bool hdr;
        Color expected;
    };
    // Hue runs from 0 to 1 round the circle, a sixth for each step from red to yellow to green and
    // on. The weaker channels fall to v * (1 - s), so half saturation gives 0.5. Clamping takes
    // hue -0.5 to 0, which is red; wrapping would give 0.5, which is cyan.
    const Case cases[] = {
        {0.0f, 1, 1, true, Color::Red()},
        {1.0f / 6.0f, 1, 1, true, Color::Yellow()},
        {1.0f / 3.0f, 1, 1, true, Color::Green()},
        {0.5f, 1, 1, true, Color::Cyan()},
        {2.0f / 3.0f, 1, 1, true, Color::Blue()},
        {5.0f / 6.0f, 1, 1, true, Color::Magenta()},
        {1.0f, 1, 1, true, Color::Red()},  // the end of the circle is red again
        {0.25f, 0, 0.5f, true, Color(0.5f, 0.5f, 0.5f)},
        {0.0f, 0.5f, 1, true, Color(1, 0.5f, 0.5f)},
        {0.0f, 1, 2, true, Color(2, 0, 0)},  // brighter than white only in high range
        {0.0f, 1, 2, false, Color(1, 0, 0)},
        {-0.5f, 1, 1, true, Color::Red()},  // out-of-range hues are clamped
    };
    for (const Case& c : cases) {
        const Color got = Color::HSVToRGB(c.h, c.s, c.v, c.hdr);
        EXPECT_EQ(got, c.expected) << c.h << " " << c.s << " " << c.v << ": " << got.r << " " << got.g << " "
                                   << got.b << " " << got.a;
    }
}

}  // namespace
}  // namespace platform
