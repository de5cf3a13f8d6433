/*
 * Checks small stateless helpers for countdown texts, calendar days, padding, random draws,
 * colours, angles and sizes. Most tests call one helper directly with literal inputs and
 * concentrate on the edges: negative, NaN, infinite or overflowing values, ties and inclusive
 * bounds. The random test alone depends on shared state, the global generator, which it seeds
 * before drawing.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "framework/extensions/ColorExtension.h"
#include "framework/extensions/DateTimeExtension.h"
#include "framework/extensions/NumberExtension.h"
#include "framework/extensions/RandomExtension.h"
#include "framework/extensions/StringExtension.h"
#include "platform/core/Random.h"

namespace ZOVExtension {
namespace {

TEST(DateTimeExtensionTest, CountDownTexts) {
    struct Case {
        int seconds;
        const char* minutes;
        const char* hours;
    };
    // 3725 is 62 * 60 + 5, or 1 hour, 2 minutes and 5 seconds. The leading field is never wrapped,
    // so 90000 seconds show 25 hours. Division truncates toward zero, so -65 splits into -1 and
    // -5; each part keeps its own sign, which already fills the two-character width.
    for (const Case& c : {Case{0, "00:00", "00:00:00"}, Case{59, "00:59", "00:00:59"},
                          Case{3725, "62:05", "01:02:05"}, Case{90000, "1500:00", "25:00:00"},
                          Case{-5, "00:-5", "00:00:-5"}, Case{-65, "-1:-5", "00:-1:-5"}}) {
        EXPECT_EQ(DateTimeExtension::GetMinuteFormat(c.seconds), c.minutes) << c.seconds;
        EXPECT_EQ(DateTimeExtension::GetHourFormat(c.seconds), c.hours) << c.seconds;
    }
}

TEST(DateTimeExtensionTest, FloatSecondsTruncateTowardZeroAndOutOfRangeValuesStaySafe) {
    EXPECT_EQ(DateTimeExtension::ToMinuteFormat(59.9f), "00:59");
    EXPECT_EQ(DateTimeExtension::ToMinuteFormat(-0.9f), "00:00");
    EXPECT_EQ(DateTimeExtension::GetHourFormat(3725.7f), "01:02:05");
    // A runaway timer value must not be an undefined cast.
    EXPECT_EQ(DateTimeExtension::ToMinuteFormat(std::nanf("")), "00:00");
    // Values beyond the int range are clamped to its nearest end before formatting, so both sides
    // give the same text.
    EXPECT_EQ(DateTimeExtension::ToMinuteFormat(1e20f), DateTimeExtension::GetMinuteFormat(2147483647));
    EXPECT_EQ(DateTimeExtension::GetHourFormat(-std::numeric_limits<float>::infinity()),
              DateTimeExtension::GetHourFormat(std::numeric_limits<int>::min()));
}

// Any later date counts, not just the next one. The first pair is only six minutes apart but
// crosses midnight after a leap day; the second is 22 hours apart on one date.
TEST(DateTimeExtensionTest, IsDayAfterComparesCalendarDatesOnly) {
    EXPECT_TRUE(DateTimeExtension::IsDayAfter(DateTime(2024, 3, 1, 0, 5), DateTime(2024, 2, 29, 23, 59)));
    EXPECT_FALSE(DateTimeExtension::IsDayAfter(DateTime(2024, 3, 1, 23, 0), DateTime(2024, 3, 1, 1, 0)));
    EXPECT_FALSE(DateTimeExtension::IsDayAfter(DateTime(2024, 2, 28), DateTime(2024, 3, 1)));
    EXPECT_TRUE(DateTimeExtension::IsDayAfter(DateTime(2025, 1, 1), DateTime(2024, 12, 31)));
    EXPECT_TRUE(DateTimeExtension::IsDayAfter(DateTime(2024, 3, 1), DateTime::MinValue));
}

TEST(StringExtensionTest, FillCountsTextUnitsAndRepeatsLongFills) {
    EXPECT_EQ(StringExtension::FillBefore("7", "0", 2), "07");
    EXPECT_EQ(StringExtension::FillBefore("123", "0", 2), "123");
    // Two units are missing, so the whole fill is added twice; the result has five units and is
    // not cut to three.
    EXPECT_EQ(StringExtension::FillAfter("7", "ab", 3), "7abab");
    EXPECT_EQ(StringExtension::Loop("x", 0), "");
    EXPECT_EQ(StringExtension::Loop("x", -2), "");
    // "é" is one unit, "😀" two.
    EXPECT_EQ(StringExtension::FillBefore("é", "0", 2), "0é");
    EXPECT_EQ(StringExtension::FillBefore("😀", "0", 2), "😀");
}

TEST(RandomExtensionTest, BoolClampsItsRatio) {
    // A fixed seed makes the draws repeatable.
    platform::Random::Seed(7);
    int zeroWins = 0, oneWins = 0;
    for (int i = 0; i < 20000; ++i) {
        zeroWins += RandomExtension::Bool(0.0f);
        oneWins += RandomExtension::Bool(5.0f);
    }
    // The small margins leave room for draws that land exactly on an end of the range; 5.0 behaves
    // as a ratio of 1.
    EXPECT_LT(zeroWins, 10);
    EXPECT_GE(oneWins, 19990);
    EXPECT_FALSE(RandomExtension::Bool(std::nanf("")));
    const float r = RandomExtension::Random(Pair<float>{2.0f, 3.0f});
    EXPECT_GE(r, 2.0f);
    EXPECT_LE(r, 3.0f);
}

TEST(ColorExtensionTest, HexaCodeRoundTrip) {
    EXPECT_EQ(ColorExtension::ToHexaCode(platform::Color::Red()), "#FF0000FF");
    EXPECT_EQ(ColorExtension::ToColor("#FF0000FF", platform::Color::Clear()), platform::Color::Red());
    EXPECT_EQ(ColorExtension::ToColor("", platform::Color::Blue()), platform::Color::Blue());
    EXPECT_EQ(ColorExtension::ToColor("#GG0000", platform::Color::Blue()), platform::Color::Blue());
    // Colours are compared after rounding to bytes: 0.999 * 255 is about 254.7 and becomes 255,
    // and 0.001 * 255 becomes 0.
    EXPECT_TRUE(ColorExtension::SameHexaCode(platform::Color(1.0f, 0.0f, 0.0f, 1.0f),
                                             platform::Color(0.999f, 0.001f, 0.0f, 1.0f)));
    EXPECT_FALSE(
        ColorExtension::SameHexaCode(platform::Color::Red(), platform::Color(1.0f, 0.0f, 0.0f, 0.5f)));
}

TEST(NumberExtensionTest, CompareAngleTakesTheShorterTurn) {
    struct Case {
        float source, other, expected;
    };
    // From 350 to 10 the shorter turn is +20, not -340, hence 1. At exactly half a turn both ways
    // are equal, and the sign of the plain difference decides.
    for (const Case& c :
         {Case{350, 10, 1}, Case{10, 350, -1}, Case{0, 180, 1}, Case{0, -180, -1}, Case{30, 30, 0}}) {
        EXPECT_EQ(NumberExtension::CompareAngle(c.source, c.other), c.expected) << c.source << " " << c.other;
    }
}

TEST(NumberExtensionTest, MbSizeRoundsUpAndRangeIsInclusive) {
    EXPECT_EQ(NumberExtension::GetMbSize(0), 0);
    EXPECT_EQ(NumberExtension::GetMbSize(1), 1);
    EXPECT_EQ(NumberExtension::GetMbSize(1 << 20), 1);
    EXPECT_EQ(NumberExtension::GetMbSize((1 << 20) + 1), 2);
    // About 2^43 megabytes do not fit an int, so the result is capped. Adding 2^20 - 1 before
    // dividing would overflow on this input.
    EXPECT_EQ(NumberExtension::GetMbSize(std::numeric_limits<int64_t>::max()),
              std::numeric_limits<int>::max());
    EXPECT_TRUE(NumberExtension::InRange(1.0f, 1.0f, 2.0f));
    EXPECT_TRUE(NumberExtension::InRange(2.0f, 1.0f, 2.0f));
    EXPECT_FALSE(NumberExtension::InRange(2.01f, 1.0f, 2.0f));
}

}  // namespace
}  // namespace ZOVExtension
