/*
 * Pins the arithmetic, ordering, display text and storage text of an amount kept as baseValue
 * times 1000 to the power of exponent. In normal form the base stays below 1000 in size, and a
 * base below 1 is stepped down only while the exponent is above 0. One table of lambdas that
 * return strings covers the ordinary cases. The tests after it cover what needs more than a text
 * comparison: thrown errors, the ends of the 32-bit exponent range, powers too large for a double,
 * appending to a buffer and the global locale.
 */
#include "framework/data_structures/BigNumber.h"

#include <cmath>
#include <functional>
#include <limits>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Format.h"

namespace {

using ZOVExtension::BigNumber;

// The two ends of the exponent range. A result one step past either must raise std::overflow_error
// and not wrap to the other end.
constexpr int32_t kMaxExponent = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinExponent = std::numeric_limits<int32_t>::min();

// Every case yields a text: the storage text for values (exact shortest base, "|", exponent), "true" /
// "false" for comparisons, the display text for ToString.
struct Case {
    const char* name;
    // Called inside the loop, under SCOPED_TRACE, so a mismatch is reported with the row's name.
    std::function<std::string()> run;
    const char* expected;
};

std::string Bool(bool value) {
    return value ? "true" : "false";
}
// Goes through the two-field constructor and so normalises: K(2500) would give 2.5 at exponent 2.
BigNumber K(double base) {
    return BigNumber(base, 1);
}
BigNumber M(double base) {
    return BigNumber(base, 2);
}

// Operands are brought to a common exponent before adding: 1M + 1 is 1 + 1/1000^2 = 1.000001 at
// exponent 2. Six exponents apart the smaller part is 1e-18, too small to change a double near 1,
// so the larger operand comes back as it was. Subtraction stops at zero, and division by zero
// gives zero.
TEST(BigNumberTest, BehaviourTable) {
    // Display rounding does not move an amount to the next suffix, so 999.999K reads 1000.00K.
    // From exponent 12 on, the suffix is "e" and three times the exponent: 12 gives e36, 13 gives
    // e39 and 200 gives e600.
    const std::vector<Case> cases = {
        // Normalisation.
        {"1000 becomes 1K", [] { return BigNumber(1000.0).ValueString(); }, "1|1"},
        {"999999 becomes 999.999K", [] { return BigNumber(999999.0).ValueString(); }, "999.999|1"},
        {"zero has exponent 0", [] { return BigNumber(0.0).ValueString(); }, "0|0"},
        {"zero base drops the exponent", [] { return BigNumber(0.0, 5).ValueString(); }, "0|0"},
        {"0.5 at exponent 2 steps down", [] { return BigNumber(0.5, 2).ValueString(); }, "500|1"},
        {"0.5 at exponent 0 stays", [] { return BigNumber(0.5, 0).ValueString(); }, "0.5|0"},
        {"two-field constructor carries up", [] { return BigNumber(1500000.0, 1).ValueString(); }, "1.5|3"},
        {"copy normalises",
         [] {
             BigNumber raw;
             // Writing the field directly skips normalisation, so it is the copy that turns 2500
             // at exponent 0 into 2.5 at exponent 1.
             raw.baseValue = 2500.0;
             return BigNumber(raw).ValueString();
         },
         "2.5|1"},
        {"Zero", [] { return BigNumber::Zero.ValueString(); }, "0|0"},
        // Addition.
        {"500K + 600K", [] { return (K(500) + K(600)).ValueString(); }, "1.1|2"},
        {"1M + 1", [] { return (M(1) + BigNumber(1.0)).ValueString(); }, "1.000001|2"},
        {"1 + 1M", [] { return (BigNumber(1.0) + M(1)).ValueString(); }, "1.000001|2"},
        {"1e18 + 1 vanishes", [] { return (BigNumber(1.0, 6) + BigNumber(1.0)).ValueString(); }, "1|6"},
        {"0 + b is b", [] { return (BigNumber::Zero + K(7)).ValueString(); }, "7|1"},
        {"+ int", [] { return (BigNumber(999.0) + 1).ValueString(); }, "1|1"},
        // Saturating subtraction.
        {"5 - 10 is zero", [] { return (BigNumber(5.0) - BigNumber(10.0)).ValueString(); }, "0|0"},
        {"1.5K - 1.5K is zero", [] { return (K(1.5) - K(1.5)).ValueString(); }, "0|0"},
        {"1K - 0 is 1K", [] { return (K(1) - BigNumber::Zero).ValueString(); }, "1|1"},
        {"1K - 1M is zero", [] { return (K(1) - M(1)).ValueString(); }, "0|0"},
        {"1M - 1K", [] { return (M(1) - K(1)).ValueString(); }, "999|1"},
        {"Diff is absolute", [] { return BigNumber(3.0).Diff(BigNumber(10.0)).ValueString(); }, "7|0"},
        // Products and division.
        {"2K x 3M adds exponents", [] { return (K(2) * M(3)).ValueString(); }, "6|3"},
        {"2K x 0.0 is zero", [] { return (K(2) * 0.0).ValueString(); }, "0|0"},
        {"2K x 0.0f is zero", [] { return (K(2) * 0.0f).ValueString(); }, "0|0"},
        {"600 x 2.5 carries", [] { return (BigNumber(600.0) * 2.5).ValueString(); }, "1.5|1"},
        {"1K x 1.5f", [] { return (K(1) * 1.5f).ValueString(); }, "1.5|1"},
        {"5 / 10K goes below exponent 0", [] { return (BigNumber(5.0) / K(10)).ValueString(); }, "0.5|-1"},
        {"x / 0 is zero", [] { return (K(5) / BigNumber::Zero).ValueString(); }, "0|0"},
        {"2K ^ 2", [] { return K(2).Pow(2.0f).ValueString(); }, "4|2"},
        {"4M ^ 0.5", [] { return M(4).Pow(0.5f).ValueString(); }, "2|1"},
        {"RoundToInt halves to even",
         [] {
             BigNumber value = K(2.5);
             // Rounds the base and not the whole amount: 2.5K becomes 2K, although 2500 is already
             // an integer.
             value.RoundToInt();
             return value.ValueString();
         },
         "2|1"},
        {"RoundToInt carries 999.7K to 1M",
         [] {
             BigNumber value = K(999.7);
             // 999.7 rounds to 1000, which is out of normal form, so the rounding has to normalise
             // again to reach 1 at exponent 2.
             value.RoundToInt();
             return value.ValueString();
         },
         "1|2"},
        {"Clamp below min", [] { return BigNumber::Clamp(BigNumber(3.0), K(1), K(2)).ValueString(); }, "1|1"},
        {"Clamp above max", [] { return BigNumber::Clamp(M(3), K(1), K(2)).ValueString(); }, "2|1"},
        // Comparisons.
        {"999 < 1K", [] { return Bool(BigNumber(999.0) < K(1)); }, "true"},
        {"1.5K >= 1.5K", [] { return Bool(K(1.5) >= K(1.5)); }, "true"},
        {"2K > 1.9999K", [] { return Bool(K(2) > K(1.9999)); }, "true"},
        {"1K <= 999", [] { return Bool(K(1) <= BigNumber(999.0)); }, "false"},
        {"CompareTo by exponent", [] { return std::to_string(K(999).CompareTo(M(1))); }, "-1"},
        {"CompareTo equal", [] { return std::to_string(K(5).CompareTo(K(5))); }, "0"},
        {"CompareTo NaN base sorts first",
         [] {
             BigNumber nan;
             // Set by hand because the constructors reject NaN.
             nan.baseValue = std::numeric_limits<double>::quiet_NaN();
             // Two results joined into one text: -1 for NaN against zero, then 0 for NaN against
             // itself, giving "-10". Treating NaN as equal to itself keeps the ordering
             // consistent.
             return std::to_string(nan.CompareTo(BigNumber::Zero)) + std::to_string(nan.CompareTo(nan));
         },
         "-10"},
        {"ToDouble", [] { return std::to_string(static_cast<long long>(M(12.5).ToDouble())); }, "12500000"},
        {"ToFloat", [] { return std::to_string(static_cast<long long>(K(1.5).ToFloat())); }, "1500"},
        // Display texts.
        {"999.5 shows 1000", [] { return BigNumber(999.5).ToString(); }, "1000"},
        {"12.5 shows 12", [] { return BigNumber(12.5).ToString(); }, "12"},
        {"13.5 shows 14", [] { return BigNumber(13.5).ToString(); }, "14"},
        {"0 shows 0", [] { return BigNumber::Zero.ToString(); }, "0"},
        {"1.5K", [] { return K(1.5).ToString(); }, "1.50K"},
        {"5K", [] { return K(5).ToString(); }, "5K"},
        {"100B", [] { return BigNumber(100.0, 3).ToString(); }, "100B"},
        {"12.25M", [] { return M(12.25).ToString(); }, "12.25M"},
        {"999.99B", [] { return BigNumber(999.99, 3).ToString(); }, "999.99B"},
        {"999.999K shows 1000.00K", [] { return K(999.999).ToString(); }, "1000.00K"},
        {"exponent 11 is ff", [] { return BigNumber(3.0, 11).ToString(); }, "3ff"},
        {"no cc after bb", [] { return BigNumber(3.0, 9).ToString(); }, "3dd"},
        {"exponent 12 is e36", [] { return BigNumber(2.0, 12).ToString(); }, "2e36"},
        {"exponent 13 is e39", [] { return BigNumber(1.25, 13).ToString(); }, "1.25e39"},
        {"exponent 200 is e600", [] { return BigNumber(5.0, 200).ToString(); }, "5e600"},
        {"999.999aa shows 1000.00aa", [] { return BigNumber(999.999, 7).ToString(); }, "1000.00aa"},
        {"999.999e36 shows 1000.00e36", [] { return BigNumber(999.999, 12).ToString(); }, "1000.00e36"},
        {"a base of 2500 set by hand shows 2500K",
         [] {
             BigNumber raw = K(1);
             // The value must be shown without being copied again, since a copy would normalise it
             // to 2.5M.
             raw.baseValue = 2500.0;
             return raw.ToString();
         },
         "2500K"},
        // Storage texts.
        {"12.5M stores 12.5|2", [] { return M(12.5).ValueString(); }, "12.5|2"},
        {"shortest round-trip base", [] { return BigNumber(0.1 + 0.2).ValueString(); },
         "0.30000000000000004|0"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run(), c.expected);
    }
}

TEST(BigNumberTest, NegativeAmountFailsWithItsMessage) {
    // Negative infinity must fail with the sign message, so the sign counts before finiteness. The
    // int operand is judged by itself: 5 + -3 fails although the sum would be 2.
    for (const auto& make : std::vector<std::function<void()>>{
             [] { BigNumber(-1.0); },
             [] { BigNumber(-std::numeric_limits<double>::infinity()); },
             [] { (void)(BigNumber(5.0) + -3); },
         }) {
        // Caught by hand and not with EXPECT_THROW, because the message text is compared as well.
        try {
            make();
            ADD_FAILURE() << "no failure for a negative amount";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "Số tiền không thể âm");
        }
    }
    // The two-field constructor has no sign check.
    EXPECT_EQ(BigNumber(-5.0, 0).baseValue, -5.0);
}

TEST(BigNumberTest, NonFiniteInputsAreRejected) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(BigNumber{nan}, std::invalid_argument);
    EXPECT_THROW(BigNumber{inf}, std::invalid_argument);
    EXPECT_THROW(BigNumber(nan, 1), std::invalid_argument);
    // Infinity would divide by 1000 forever.
    EXPECT_THROW(BigNumber(inf, 1), std::invalid_argument);
    // Both operands are acceptable as doubles, so the result of the product has to be checked, not
    // just constructor input.
    EXPECT_THROW((void)(K(1) * inf), std::invalid_argument);
    EXPECT_THROW((void)(K(1) * nan), std::invalid_argument);
    EXPECT_THROW((void)K(2).Pow(std::numeric_limits<float>::infinity()), std::invalid_argument);

    BigNumber raw;
    // A value written into the field passes no constructor, so Normalize has to refuse infinity
    // itself.
    raw.baseValue = inf;
    EXPECT_THROW(raw.Normalize(), std::invalid_argument);
    try {
        // The throw is already proven above; this block only reads the message, which must differ
        // from the one for negative amounts because NaN has no such meaning.
        BigNumber{nan};
    } catch (const std::invalid_argument& error) {
        EXPECT_STRNE(error.what(), "Số tiền không thể âm");
    }
}

TEST(BigNumberTest, NegativeZeroBecomesZero) {
    for (const BigNumber& value : {BigNumber(-0.0), BigNumber(-0.0, 4), K(1) * -0.0}) {
        // -0.0 compares equal to 0.0, so an equality check could not tell them apart; signbit can.
        EXPECT_FALSE(std::signbit(value.baseValue));
        EXPECT_EQ(value.exponent, 0);
        EXPECT_EQ(value.ToString(), "0");
        EXPECT_EQ(value.ValueString(), "0|0");
    }
}

TEST(BigNumberTest, FarApartExponentsDoNotWrap) {
    // With a 32-bit difference these exponents would wrap around and pick the wrong side.
    EXPECT_EQ((BigNumber(1.0, kMinExponent) + BigNumber(1.0, kMaxExponent)).ValueString(),
              "1|" + std::to_string(kMaxExponent));
    EXPECT_EQ((BigNumber(1.0, kMaxExponent) + BigNumber(1.0, kMinExponent)).ValueString(),
              "1|" + std::to_string(kMaxExponent));
    EXPECT_EQ((BigNumber(5.0, kMaxExponent) - BigNumber(1.0, kMinExponent)).ValueString(),
              "5|" + std::to_string(kMaxExponent));
    // The saturating rule holds at this distance too: a smaller amount minus a larger one is zero.
    EXPECT_EQ((BigNumber(5.0, kMinExponent) - BigNumber(1.0, kMaxExponent)).ValueString(), "0|0");
}

TEST(BigNumberTest, ExponentOutOfRangeReportsInsteadOfWrapping) {
    // 5000 would have to carry to 5 at one exponent past the maximum.
    EXPECT_THROW(BigNumber(5000.0, kMaxExponent), std::overflow_error);
    EXPECT_THROW((void)(BigNumber(1.0, kMaxExponent) * BigNumber(1.0, 1)), std::overflow_error);
    EXPECT_THROW((void)(BigNumber(1.0, kMinExponent) / BigNumber(1.0, 1)), std::overflow_error);
    // 2^30 times 4 is 2^32, about twice the largest 32-bit exponent.
    EXPECT_THROW((void)BigNumber(2.0, 1 << 30).Pow(4.0f), std::overflow_error);
}

// base^f out of the double range with a result exponent beyond even 64 bits (about 1000^1e20 and
// 1000^-1e19): reported like any exponent past the 32-bit range, not converted out of range.
TEST(BigNumberTest, PowFarBeyondTheExponentRangeReports) {
    // The exponent would be about 1e20, while a 64-bit integer ends near 9.2e18. Casting such a
    // double to an integer type is undefined behaviour, so the range must be checked before the
    // conversion.
    EXPECT_THROW((void)BigNumber(999.0).Pow(1e20f), std::overflow_error);
    EXPECT_THROW((void)BigNumber(0.5).Pow(1e20f), std::overflow_error);
    EXPECT_THROW((void)BigNumber(1.5, 1).Pow(3e38f), std::overflow_error);
}

// The two-field constructor takes a negative base; a whole power of one can overflow the double range too
// (-900^200 is about 705.6 * 1000^196), and dividing infinity by 1000 never ends.
TEST(BigNumberTest, PowOfANegativeBaseBeyondTheDoubleRangeEnds) {
    const BigNumber even = BigNumber(-900.0, 0).Pow(200.0f);
    EXPECT_EQ(even.exponent, 196);
    // 588 is 3 times 196, the powers of ten already held by the exponent. The remaining 2.85 or so
    // is the logarithm of the base.
    EXPECT_NEAR(even.baseValue, std::pow(10.0, 200.0 * std::log10(900.0) - 588.0), 1e-6);
    // An odd power keeps the minus sign. One more factor of -900 turns 705.6 into about -635,000,
    // which is -635 at exponent 197.
    const BigNumber odd = BigNumber(-900.0, 0).Pow(201.0f);
    EXPECT_EQ(odd.exponent, 197);
    EXPECT_NEAR(odd.baseValue, -std::pow(10.0, 201.0 * std::log10(900.0) - 591.0), 1e-6);
}

TEST(BigNumberTest, PowBeyondTheDoubleRangeOfTheBase) {
    // 999^200 is about 10^599.9: out of double range as a plain number, but 818.7 * 1000^199 as money.
    const BigNumber value = BigNumber(999.0).Pow(200.0f);
    const double log10 = 200.0 * std::log10(999.0);
    EXPECT_EQ(value.exponent, 199);
    // 597 is 3 times 199, so what is left of the logarithm, about 2.913, gives the base. The
    // tolerance allows for rounding in the logarithms.
    EXPECT_NEAR(value.baseValue, std::pow(10.0, log10 - 597.0), 1e-6);
}

// Amounts below exponent 0 get no suffix: the value is worked out in units and rounded to a whole
// number. At the lowest exponent it is far below the smallest double and shows as 0.
TEST(BigNumberTest, NegativeExponentShowsThePlainAmount) {
    EXPECT_EQ((BigNumber(5.0) / K(10)).ToString(), "0");  // 0.0005
    EXPECT_EQ(BigNumber(600.0, -1).ToString(), "1");      // 0.6
    EXPECT_EQ(BigNumber(1.0, kMinExponent).ToString(), "0");
}

TEST(BigNumberTest, TwoDecimalsRoundHalvesAwayFromZero) {
    // printf would give 1.12 for the exactly representable 1.125, and 1.00 for the binary 1.00499...
    const std::vector<std::pair<double, const char*>> cases = {
        {1.125, "1.13K"}, {1.005, "1.01K"}, {2.675, "2.68K"}, {1.124, "1.12K"},     {999.995, "1000.00K"},
        {1.999, "2.00K"}, {9.5, "9.50K"},   {1.001, "1.00K"}, {123.455, "123.46K"}, {999.985, "999.99K"},
    };
    for (const auto& [base, expected] : cases) {
        SCOPED_TRACE(base);
        EXPECT_EQ(K(base).ToString(), expected);
    }
}

TEST(BigNumberTest, StorageTextRoundTrips) {
    for (const BigNumber& value :
         {BigNumber::Zero, K(1.5), M(12.5), K(1.0 / 3.0), BigNumber(0.0001), BigNumber(1.0, 12),
          BigNumber(5.0) / K(10), BigNumber(999.999999999, 400)}) {
        SCOPED_TRACE(value.ValueString());
        // Starts at 7, a value not in the list, so a parse that reports success without writing
        // its result is noticed.
        BigNumber back(7.0);
        ASSERT_TRUE(BigNumber::TryParseValueString(value.ValueString(), back));
        // Exact equality is intended: the stored text must read back to the same double, even for
        // 1/3, which has no finite decimal form.
        EXPECT_EQ(back.baseValue, value.baseValue);
        EXPECT_EQ(back.exponent, value.exponent);
    }
}

// The text written into a caller's buffer is the display text, appended after what the buffer holds, in
// every form (letter suffixes, plain amounts, exponent texts, values set by hand).
TEST(BigNumberTest, AppendedTextIsTheDisplayText) {
    const BigNumber values[] = {BigNumber(0.0),
                                BigNumber(999.0),
                                K(1.5),
                                M(12),
                                BigNumber(999.995, 2),
                                BigNumber(1.005, 1),
                                BigNumber(5.0, 12),
                                BigNumber(2.5, 20),
                                BigNumber(0.5),
                                BigNumber(123.456, 11)};
    std::string buffer = "$";
    for (const BigNumber& v : values) {
        SCOPED_TRACE(v.ValueString());
        // Cuts the buffer back to the "$", which has to survive the append untouched.
        buffer.resize(1);
        v.AppendString(buffer);
        EXPECT_EQ(buffer, "$" + v.ToString());
    }
    BigNumber raw;  // fields set by hand, out of normal form
    // Normal form would be 4 at exponent 4. Both ways of making the text must agree on the
    // unnormalised fields as well.
    raw.baseValue = 4000.0;
    raw.exponent = 3;
    buffer.clear();
    raw.AppendString(buffer);
    EXPECT_EQ(buffer, raw.ToString());
}

// A product of two normal bases carries at most one step of 1000, and the carry is checked like any other
// exponent change.
TEST(BigNumberTest, ProductsCarryOnceAndReportTheCarryPastTheRange) {
    // 500 x 400 is 200,000 at exponent 3, and one carry makes it 200 at exponent 4.
    const BigNumber carried = BigNumber(500.0, 1) * BigNumber(400.0, 2);
    EXPECT_EQ(carried.ValueString(), "200|4");
    EXPECT_EQ((BigNumber(999.0, 3) * BigNumber(999.0, 3)).ValueString(), "998.001|7");
    // 0.5 x 1.5 is 0.75 at exponent 1, which steps down instead and becomes 750 at exponent 0.
    EXPECT_EQ((BigNumber(0.5) * BigNumber(1.5, 1)).ValueString(), "750|0");
    // 10 x 10 stays below 1000 and needs no carry, so the maximum exponent is still allowed. 100 x
    // 10 reaches 1000 and would need one more.
    EXPECT_NO_THROW((void)(BigNumber(10.0, kMaxExponent) * BigNumber(10.0)));
    EXPECT_THROW((void)(BigNumber(100.0, kMaxExponent) * BigNumber(10.0)), std::overflow_error);
}

TEST(BigNumberTest, FormatsIntoTextTemplates) {
    // The placeholder takes the display text and not the storage text, and a "$" before it is
    // plain text.
    EXPECT_EQ(platform::Format("{0}", K(1.5)), "1.50K");
    EXPECT_EQ(platform::Format("${0}", M(12)), "$12M");
}

// Stored money must survive a locale whose decimal separator is a comma.
TEST(BigNumberTest, TextsIgnoreACommaLocale) {
    // Constructing a named locale throws std::runtime_error if the system lacks it, so the names
    // are tried in turn and the test is skipped when none works.
    std::optional<std::locale> comma;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "ru_RU.UTF-8"}) {
        try {
            comma.emplace(name);
            break;
        } catch (const std::runtime_error&) {
        }
    }
    if (!comma) GTEST_SKIP() << "no locale with a comma decimal separator is installed";
    // A named global locale also switches the C library's locale (printf, strtod).
    const std::locale previous = std::locale::global(*comma);
    // Confirms that the comma is really in force; otherwise the checks below would pass without
    // testing anything.
    ASSERT_EQ(platform::Format("{:L}", 1.5), "1,5");

    // Results are only collected here. Their checks wait until the earlier locale is back, so a
    // failure among them can't leave the comma locale set for other tests.
    const std::string stored = M(12.5).ValueString();
    BigNumber back;
    const bool parsed = BigNumber::TryParseValueString(stored, back);
    const std::string shown = K(1.5).ToString();
    const std::string formatted = platform::Format("{0}", K(1.5));

    std::locale::global(previous);
    EXPECT_EQ(stored, "12.5|2");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(back.baseValue, 12.5);
    EXPECT_EQ(shown, "1.50K");
    EXPECT_EQ(formatted, "1.50K");
}

}  // namespace
