#include "framework/data_structures/BigNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace ZOVExtension {

namespace {

constexpr char kNegativeAmountMessage[] = "Số tiền không thể âm";
constexpr char kNotFiniteMessage[] = "BigNumber: amount must be a finite number";
constexpr char kExponentRangeMessage[] = "BigNumber: exponent out of the 32-bit range";

int32_t CheckedExponent(int64_t exponent) {
    if (exponent < std::numeric_limits<int32_t>::min() || exponent > std::numeric_limits<int32_t>::max()) {
        throw std::overflow_error(kExponentRangeMessage);
    }
    return static_cast<int32_t>(exponent);
}

// 1000^n as a 64-bit float power; n may be far beyond the double range (the result is then infinity).
double PowerOf1000(int64_t n) {
    return std::pow(1000.0, static_cast<double>(n));
}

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
std::string TwoDecimals(double value) {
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

std::string ShortestText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0);
    return std::string(buffer, result.ptr);
}

}  // namespace

const std::array<std::string_view, 12> BigNumber::suffixes = {"",  "K",  "M",  "B",  "T",  "P",
                                                              "E", "aa", "bb", "dd", "ee", "ff"};

constinit const BigNumber BigNumber::Zero{};

BigNumber::BigNumber(double value) {
    if (value < 0.0) throw std::invalid_argument(kNegativeAmountMessage);
    if (!std::isfinite(value)) throw std::invalid_argument(kNotFiniteMessage);
    baseValue = value;
    exponent = 0;
    Normalize();
}

BigNumber::BigNumber(double baseValue_, int32_t exponent_) : baseValue(baseValue_), exponent(exponent_) {
    Normalize();
}

BigNumber::BigNumber(const BigNumber& other) : baseValue(other.baseValue), exponent(other.exponent) {
    Normalize();
}

void BigNumber::Normalize() {
    if (!std::isfinite(baseValue)) throw std::invalid_argument(kNotFiniteMessage);
    if (baseValue == 0.0) {
        baseValue = 0.0;  // also turns a negative zero into zero
        exponent = 0;
        return;
    }
    // Counted in 64 bits so that a base carried past an exponent near the 32-bit limit reports instead of
    // wrapping.
    int64_t e = exponent;
    while (baseValue >= 1000.0) {
        baseValue /= 1000.0;
        ++e;
    }
    while (baseValue > 0.0 && baseValue < 1.0 && e > 0) {
        --e;
        baseValue *= 1000.0;
    }
    exponent = CheckedExponent(e);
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

std::string BigNumber::ToString() const {
    // A negative exponent (only from division or Pow) has no suffix; show the plain amount instead.
    if (exponent <= 0) return WholeDigits(RoundHalfToEven(exponent == 0 ? baseValue : ToDouble()));

    std::string text = std::fmod(baseValue, 1.0) != 0.0 ? TwoDecimals(baseValue) : ShortestText(baseValue);
    if (exponent < static_cast<int32_t>(suffixes.size())) {
        text += suffixes[static_cast<size_t>(exponent)];
    } else {
        text += 'e';
        text += std::to_string(3 * static_cast<int64_t>(exponent));
    }
    return text;
}

std::string BigNumber::ValueString() const {
    return ShortestText(baseValue) + "|" + std::to_string(exponent);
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

BigNumber operator+(const BigNumber& a, const BigNumber& b) {
    if (a.baseValue == 0.0) return BigNumber(b.baseValue, b.exponent);
    const BigNumber A(a);
    // 64-bit difference: exponents at opposite ends of the int range must not wrap.
    const int64_t d = static_cast<int64_t>(A.exponent) - b.exponent;
    if (d < 0) return BigNumber(A.baseValue / PowerOf1000(-d) + b.baseValue, b.exponent);
    if (d > 0) return BigNumber(A.baseValue + b.baseValue / PowerOf1000(d), A.exponent);
    return BigNumber(A.baseValue + b.baseValue, A.exponent);
}

BigNumber operator+(const BigNumber& a, int32_t n) {
    return a + BigNumber(static_cast<double>(n));
}

BigNumber operator-(const BigNumber& a, const BigNumber& b) {
    if (b.baseValue == 0.0) return BigNumber(a.baseValue, a.exponent);
    const BigNumber A(a);
    if (A.exponent < b.exponent) return BigNumber(0.0);
    const int64_t d = static_cast<int64_t>(A.exponent) - b.exponent;
    double base = d == 0 ? A.baseValue - b.baseValue : A.baseValue - b.baseValue / PowerOf1000(d);
    if (base < 0.0) base = 0.0;
    return BigNumber(base, A.exponent);
}

BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    return BigNumber(a.baseValue * b.baseValue,
                     CheckedExponent(static_cast<int64_t>(a.exponent) + static_cast<int64_t>(b.exponent)));
}

BigNumber operator*(const BigNumber& a, double m) {
    if (m == 0.0) return BigNumber(0.0);
    return BigNumber(a.baseValue * m, a.exponent);
}

BigNumber operator*(const BigNumber& a, float m) {
    return a * static_cast<double>(m);
}

BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    if (b.baseValue == 0.0) return BigNumber(0.0);
    return BigNumber(a.baseValue / b.baseValue,
                     CheckedExponent(static_cast<int64_t>(a.exponent) - static_cast<int64_t>(b.exponent)));
}

bool operator<(const BigNumber& a, const BigNumber& b) {
    return a.exponent == b.exponent ? a.baseValue < b.baseValue : a.exponent < b.exponent;
}
bool operator>(const BigNumber& a, const BigNumber& b) {
    return a.exponent == b.exponent ? a.baseValue > b.baseValue : a.exponent > b.exponent;
}
bool operator<=(const BigNumber& a, const BigNumber& b) {
    return a.exponent == b.exponent ? a.baseValue <= b.baseValue : a.exponent <= b.exponent;
}
bool operator>=(const BigNumber& a, const BigNumber& b) {
    return a.exponent == b.exponent ? a.baseValue >= b.baseValue : a.exponent >= b.exponent;
}

}  // namespace ZOVExtension
