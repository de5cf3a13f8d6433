#include "framework/data_structures/BigNumber.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace ZOVExtension {

namespace {

constexpr char kNegativeAmountMessage[] = "Số tiền không thể âm";
constexpr char kNotFiniteMessage[] = "BigNumber: amount must be a finite number";
constexpr char kExponentRangeMessage[] = "BigNumber: exponent out of the 32-bit range";
constexpr double kTwoTo20 = 1048576.0;
constexpr double kTwoTo52 = 4503599627370496.0;

double RoundHalfToEven(double x) {
    const double rounded = std::round(x);  // halves away from zero
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return rounded;
}

// An integer-valued double as plain decimal digits ("1000", never "1e+03").
std::string WholeDigits(double whole) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, whole + 0.0, std::chars_format::fixed, 0);
    return std::string(buffer, result.ptr);
}

// Two decimals, halves away from zero, rounded on the shortest decimal text of the value (the digits the
// value reads as), so 1.125 gives 1.13 and 1.005 gives 1.01; printf would round the binary value instead.
// Any finite value; the display text uses the integer form below for its normal bases.
std::string TwoDecimalsText(double value) {
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);

    const size_t dot = text.find('.');
    std::string digits(text.substr(0, dot));
    std::string fraction(dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1));
    fraction.resize(std::max<size_t>(fraction.size(), 3), '0');
    digits += fraction.substr(0, 2);

    if (fraction[2] >= '5') {
        size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            if (i == 0) digits.insert(digits.begin(), '1');
        }
    }
    std::string out;
    out.reserve(digits.size() + 2);
    if (negative && digits.find_first_not_of('0') != std::string::npos) out += '-';
    out.append(digits, 0, digits.size() - 2);
    out += '.';
    out.append(digits, digits.size() - 2, 2);
    return out;
}

// TwoDecimalsText's rounding for 1 <= value < 2^20, as a count of hundredths, on integers: value is
// mantissa / 2^shift exactly, so value * 100 splits exactly into whole hundredths and a remainder. The
// shortest text of value differs from value itself, as far as rounding to hundredths goes, only when the
// midpoint (hundredths + 0.5) / 100 reads back as value: the shortest text is then that midpoint, whose
// last digit 5 rounds up.
[[gnu::noinline]] int64_t ExactRoundedHundredths(double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    const uint64_t mantissa = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    const int shift = 1075 - static_cast<int>(bits >> 52);  // 33 to 52 in this range
    const uint64_t scaled = mantissa * 100;                 // below 2^60
    uint64_t hundredths = scaled >> shift;
    const uint64_t remainder = scaled & ((uint64_t{1} << shift) - 1);
    const uint64_t half = uint64_t{1} << (shift - 1);
    if (remainder >= half) {
        ++hundredths;
    } else if (half - remainder <= 64) {
        // Within about half a unit in the last place of value (50 of these steps): check exactly.
        if (static_cast<double>(2 * hundredths + 1) / 200.0 == value) ++hundredths;
    }
    return static_cast<int64_t>(hundredths);
}

// The same, mostly in floating point: value * 100 is off by less than 2^-27 below 2^20, so a fraction that
// far from one half rounds the same way as the exact one (near a whole number both give that number). Only
// the rare near-halves need the exact split.
inline int64_t RoundedHundredths(double value) {
    const double scaled = value * 100.0;
    const auto hundredths = static_cast<int64_t>(scaled);
    const double fraction = scaled - static_cast<double>(hundredths);
    // Up or down without a branch on which: the texts of a changing amount go either way at random.
    if (fraction > 0.5 + 1e-6 || fraction < 0.5 - 1e-6) [[likely]]
        return hundredths + static_cast<int64_t>(fraction > 0.5);
    return ExactRoundedHundredths(value);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

int DigitCount(uint64_t n) {
    int count = 1;
    for (; n >= 100; n /= 100) count += 2;
    return n >= 10 ? count + 1 : count;
}

// n in exactly count digits ending at out + count.
void WriteDigits(char* out, uint64_t n, int count) {
    char* end = out + count;
    while (n >= 100) {
        const auto pair = static_cast<size_t>(n % 100) * 2;
        n /= 100;
        end -= 2;
        end[0] = kDigitPairs[pair];
        end[1] = kDigitPairs[pair + 1];
    }
    if (n >= 10) {
        end[-2] = kDigitPairs[n * 2];
        end[-1] = kDigitPairs[n * 2 + 1];
    } else {
        end[-1] = static_cast<char>('0' + n);
    }
}

// The letters of the suffixes, two per exponent (unused ones zero), and their counts.
constexpr int32_t kLetterSuffixes = 12;
constexpr char kSuffixLetters[kLetterSuffixes][2] = {{0, 0},     {'K', 0},   {'M', 0},   {'B', 0},
                                                     {'T', 0},   {'P', 0},   {'E', 0},   {'a', 'a'},
                                                     {'b', 'b'}, {'d', 'd'}, {'e', 'e'}, {'f', 'f'}};
constexpr uint8_t kSuffixLengths[kLetterSuffixes] = {0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2};

constexpr unsigned kNoCents = 100;  // a whole amount: no decimals

// The digits of 0 to 1000, four bytes each (unused ones zero), and their counts.
struct WholeDigitTable {
    char text[1001][4];
    uint8_t length[1001];
};
constexpr WholeDigitTable MakeWholeDigits() {
    WholeDigitTable d{};
    for (int n = 0; n <= 1000; ++n) {
        char digits[4] = {};
        int count = 0;
        int v = n;
        char rev[4];
        do {
            rev[count++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v > 0);
        for (int i = 0; i < count; ++i) digits[i] = rev[count - 1 - i];
        for (int i = 0; i < 4; ++i) d.text[n][i] = digits[i];
        d.length[n] = static_cast<uint8_t>(count);
    }
    return d;
}
constexpr WholeDigitTable kWholeDigits = MakeWholeDigits();

// ComposeText for what nearly every money text is: a whole part up to 1000 and a letter suffix (at most
// nine characters), into out (room for 15); returns the length. Straight-line code: whole parts come
// from the table.
inline size_t LetterCharsOf(char* out, uint64_t whole, unsigned cents, int32_t exponent) {
    std::memcpy(out, kWholeDigits.text[whole], 4);
    size_t length = kWholeDigits.length[whole];
    if (cents != kNoCents) {
        out[length] = '.';
        std::memcpy(out + length + 1, kDigitPairs + cents * 2, 2);
        length += 3;
    }
    std::memcpy(out + length, kSuffixLetters[exponent], 2);
    return length + kSuffixLengths[exponent];
}

// whole, then "." and two digits when cents >= 0, then the suffix of exponent (>= 0). Written straight
// into the string's own short buffer: copying a freshly written text back out costs more than making it.
std::string ComposeText(uint64_t whole, int cents, int32_t exponent) {
    const int wholeCount = DigitCount(whole);
    size_t length = static_cast<size_t>(wholeCount) + (cents >= 0 ? 3 : 0);
    std::string_view suffix;
    const auto powerOfTen = static_cast<uint64_t>(3 * static_cast<int64_t>(exponent));
    int powerCount = 0;
    if (exponent < static_cast<int32_t>(BigNumber::suffixes.size())) {
        suffix = BigNumber::suffixes[static_cast<size_t>(exponent)];
        length += suffix.size();
    } else {
        powerCount = DigitCount(powerOfTen);
        length += 1 + static_cast<size_t>(powerCount);
    }
    // Fifteen characters is what a std::string holds without the heap; a fixed size also lets the
    // compiler fill it without a call.
    constexpr size_t kShortCapacity = 15;
    std::string text =
        length <= kShortCapacity ? std::string(kShortCapacity, '\0') : std::string(length, '\0');
    char* out = text.data();
    WriteDigits(out, whole, wholeCount);
    out += wholeCount;
    if (cents >= 0) {
        out[0] = '.';
        out[1] = kDigitPairs[cents * 2];
        out[2] = kDigitPairs[cents * 2 + 1];
        out += 3;
    }
    if (powerCount == 0) {
        // At most two letters; spelled out so that the compiler does not call memcpy for them.
        if (!suffix.empty()) out[0] = suffix[0];
        if (suffix.size() > 1) out[1] = suffix[1];
    } else {
        out[0] = 'e';
        WriteDigits(out + 1, powerOfTen, powerCount);
    }
    text.resize(length);
    return text;
}

std::string ShortestText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0);
    return std::string(buffer, result.ptr);
}

// The display text by the general rules, for values outside the normal forms.
[[gnu::noinline]] std::string GeneralText(double baseValue, int32_t exponent) {
    // A negative exponent has no suffix; show the plain amount instead.
    if (exponent <= 0) {
        const double amount =
            exponent == 0 ? baseValue : baseValue * std::pow(1000.0, static_cast<double>(exponent));
        return WholeDigits(RoundHalfToEven(amount));
    }
    std::string text =
        std::fmod(baseValue, 1.0) != 0.0 ? TwoDecimalsText(baseValue) : ShortestText(baseValue);
    if (exponent < static_cast<int32_t>(BigNumber::suffixes.size())) {
        text += BigNumber::suffixes[static_cast<size_t>(exponent)];
    } else {
        text += 'e';
        text += std::to_string(3 * static_cast<int64_t>(exponent));
    }
    return text;
}

// The display text of everything but a normal base under a letter suffix.
[[gnu::noinline]] std::string OtherText(double baseValue, int32_t exponent) {
    if (exponent > 0 && baseValue >= 1.0 && baseValue < kTwoTo20) {
        // Bases from 1000 up (fields set by hand), and exponents from 12 up ("e36").
        const auto whole = static_cast<int64_t>(baseValue);
        if (static_cast<double>(whole) != baseValue) {
            const int64_t hundredths = RoundedHundredths(baseValue);
            return ComposeText(static_cast<uint64_t>(hundredths / 100), static_cast<int>(hundredths % 100),
                               exponent);
        }
        // The shortest text of a whole number below 100000 is its digits (100000 itself is "1e+05").
        if (whole < 100'000) return ComposeText(static_cast<uint64_t>(whole), -1, exponent);
    } else if (exponent == 0 && baseValue >= 0.0 && baseValue < kTwoTo52) {
        // Below 2^52 the whole part and the remainder are exact: halves go to the even neighbour.
        auto whole = static_cast<int64_t>(baseValue);
        const double remainder = baseValue - static_cast<double>(whole);
        if (remainder > 0.5 || (remainder == 0.5 && (whole & 1) != 0)) ++whole;
        return ComposeText(static_cast<uint64_t>(whole), -1, 0);
    }
    return GeneralText(baseValue, exponent);
}

}  // namespace

const std::array<std::string_view, 12> BigNumber::suffixes = {"",  "K",  "M",  "B",  "T",  "P",
                                                              "E", "aa", "bb", "dd", "ee", "ff"};

constinit const BigNumber BigNumber::Zero{};

BigNumber::Fields BigNumber::NormalizeOutOfRange(double base, int32_t exponent_) {
    if (!std::isfinite(base)) throw std::invalid_argument(kNotFiniteMessage);
    if (base == 0.0) return {0.0, 0};  // also turns a negative zero into zero
    // Counted in 64 bits so that a base carried past an exponent near the 32-bit limit reports instead of
    // wrapping.
    int64_t e = exponent_;
    while (base >= 1000.0) {
        base /= 1000.0;
        ++e;
    }
    while (base > 0.0 && base < 1.0 && e > 0) {
        --e;
        base *= 1000.0;
    }
    return {base, CheckedExponent(e)};
}

void BigNumber::ThrowNegativeAmount() {
    throw std::invalid_argument(kNegativeAmountMessage);
}

void BigNumber::ThrowExponentRange() {
    throw std::overflow_error(kExponentRangeMessage);
}

double BigNumber::FarPowerOf1000(int64_t n) {
    // Amounts more than seven powers of 1000 apart no longer touch each other's digits when normal, so
    // this is rare; it stays the C library's pow, as the sums always were (glibc's 1000^70 is one unit in
    // the last place off the nearest double, which a table of constants would change).
    return std::pow(1000.0, static_cast<double>(n));
}

double BigNumber::ToDouble() const {
    return baseValue * std::pow(1000.0, static_cast<double>(exponent));
}

float BigNumber::ToFloat() const {
    const float power = std::pow(10.0f, static_cast<float>(3 * static_cast<int64_t>(exponent)));
    return static_cast<float>(baseValue) * power;
}

int BigNumber::CompareTo(const BigNumber& other) const {
    if (exponent != other.exponent) return exponent < other.exponent ? -1 : 1;
    const bool thisNan = std::isnan(baseValue);
    const bool otherNan = std::isnan(other.baseValue);
    if (thisNan || otherNan) return thisNan == otherNan ? 0 : (thisNan ? -1 : 1);
    if (baseValue < other.baseValue) return -1;
    if (baseValue > other.baseValue) return 1;
    return 0;
}

BigNumber BigNumber::Diff(const BigNumber& other) const {
    return other < *this ? *this - other : other - *this;
}

BigNumber BigNumber::Clamp(const BigNumber& value, const BigNumber& min, const BigNumber& max) {
    if (value < min) return BigNumber(min);
    if (value > max) return BigNumber(max);
    return BigNumber(value);
}

void BigNumber::RoundToInt() {
    baseValue = RoundHalfToEven(static_cast<double>(static_cast<float>(baseValue)));
    Normalize();
}

BigNumber BigNumber::Pow(float f) const {
    if (!std::isfinite(f)) throw std::invalid_argument(kNotFiniteMessage);
    if (baseValue == 0.0) return BigNumber();

    const float e = static_cast<float>(exponent) * f;
    const double floorE = std::floor(static_cast<double>(e));
    if (floorE < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        floorE > static_cast<double>(std::numeric_limits<int32_t>::max())) {
        throw std::overflow_error(kExponentRangeMessage);
    }
    int64_t n = static_cast<int64_t>(floorE);
    double m =
        std::pow(baseValue, static_cast<double>(f)) * std::pow(1000.0, static_cast<double>(e) - floorE);
    // A negative base (only the two-field constructor makes one) overflows to an infinity of its power's
    // sign; one that underflows keeps giving zero.
    if (std::isinf(m) || (baseValue > 0.0 && m == 0.0)) {
        // baseValue^f left the double range although the result fits (999^200 is 1000^~200): redo the
        // mantissa in powers of 1000 through logarithms instead of looping on infinity.
        const double log1000 = static_cast<double>(f) * std::log(std::fabs(baseValue)) / std::log(1000.0) +
                               (static_cast<double>(e) - floorE);
        const double whole = std::floor(log1000);
        // Checked before the conversion: 999^1e20 is about 1000^1e20, beyond even a 64-bit exponent.
        if (std::fabs(whole) > static_cast<double>(std::numeric_limits<int32_t>::max()) * 2.0) {
            throw std::overflow_error(kExponentRangeMessage);
        }
        n += static_cast<int64_t>(whole);
        m = std::copysign(std::pow(1000.0, log1000 - whole), m);
    }
    while (m >= 1000.0) {
        m /= 1000.0;
        ++n;
    }
    while (m > 0.0 && m < 1.0) {
        m *= 1000.0;
        --n;
    }
    return BigNumber(m, CheckedExponent(n));
}

inline size_t BigNumber::LetterChars(char* out) const {
    const auto whole = static_cast<int64_t>(baseValue);
    if (static_cast<double>(whole) == baseValue)
        return LetterCharsOf(out, static_cast<uint64_t>(whole), kNoCents, exponent);
    const auto hundredths = static_cast<uint64_t>(RoundedHundredths(baseValue));
    return LetterCharsOf(out, hundredths / 100, static_cast<unsigned>(hundredths % 100), exponent);
}

namespace {
// Nearly every money text: a normal base under a letter suffix (LetterChars).
bool LetterForm(double base, int32_t exponent) {
    return exponent > 0 && exponent < kLetterSuffixes && base >= 1.0 && base < 1000.0;
}
}  // namespace

std::string BigNumber::ToString() const {
    if (LetterForm(baseValue, exponent)) {
        // Written straight into the string's own short buffer (the most it holds without the heap); the
        // length is set once, and setting it only shortens.
        std::string text(15, '\0');
        text.erase(LetterChars(text.data()));
        return text;
    }
    return OtherText(baseValue, exponent);
}

void BigNumber::AppendString(std::string& out) const {
    const size_t at = out.size();
    if (LetterForm(baseValue, exponent)) {
        if (out.capacity() >= at + 15) {
            // Written in place, like ToString's, when the buffer has the room (a kept one does): the
            // length is set once.
            out.resize(at + 15);
            out.erase(at + LetterChars(out.data() + at));
        } else {
            // Otherwise through a copy, so that the buffer grows only for what the text needs.
            char text[16];
            out.append(text, LetterChars(text));
        }
        return;
    }
    out += OtherText(baseValue, exponent);
}

std::string BigNumber::ValueString() const {
    std::string text;
    WriteValueString(text);
    return text;
}

void BigNumber::WriteValueString(std::string& out) const {
    char buffer[64];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, baseValue + 0.0).ptr;
    *end++ = '|';
    end = std::to_chars(end, buffer + sizeof buffer, exponent).ptr;
    out.assign(buffer, end);
}

bool BigNumber::TryParseValueString(std::string_view text, BigNumber& result) {
    const size_t bar = text.find('|');
    if (bar == std::string_view::npos || text.find('|', bar + 1) != std::string_view::npos) return false;
    const std::string_view baseText = text.substr(0, bar);
    const std::string_view exponentText = text.substr(bar + 1);

    double base = 0.0;
    const char* baseEnd = baseText.data() + baseText.size();
    const auto [basePtr, baseError] = std::from_chars(baseText.data(), baseEnd, base);
    if (baseText.empty() || baseError != std::errc() || basePtr != baseEnd) return false;
    if (!std::isfinite(base) || base < 0.0) return false;

    int32_t exponentValue = 0;
    const char* exponentEnd = exponentText.data() + exponentText.size();
    const auto [exponentPtr, exponentError] =
        std::from_chars(exponentText.data(), exponentEnd, exponentValue);
    if (exponentText.empty() || exponentError != std::errc() || exponentPtr != exponentEnd) return false;

    try {
        result = BigNumber(base, exponentValue);
    } catch (const std::exception&) {
        return false;  // e.g. "5000|2147483647": normalising would carry the exponent out of range
    }
    return true;
}

BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    if (b.baseValue == 0.0) return BigNumber(0.0);
    return BigNumber(a.baseValue / b.baseValue, BigNumber::CheckedExponent(static_cast<int64_t>(a.exponent) -
                                                                           static_cast<int64_t>(b.exponent)));
}

}  // namespace ZOVExtension
