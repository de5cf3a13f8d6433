#pragma once
// Money value: a non-negative amount held as a mantissa and a power of 1000, so that amounts far beyond
// 64-bit integers keep working and print with short suffixes (1.50K, 12M, 2e36).
//
// Sections: fields and construction; queries; arithmetic and comparison operators; texts; formatting support.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Format.h"

namespace ZOVExtension {

class BigNumber {
  public:
    // Value = baseValue * 1000^exponent. Normal form: 0 (exponent 0), or [1, 1000) when exponent > 0, or
    // [0, 1000) when exponent is 0. A negative exponent (a value below 1) arises only from division, Pow
    // or the two-field constructor.
    double baseValue = 0.0;
    int32_t exponent = 0;

    // Display suffixes indexed by exponent ("" for 0 up to "ff" for 11; there is no "cc").
    static const std::array<std::string_view, 12> suffixes;

    // Zero.
    BigNumber() = default;
    // A plain amount. Throws std::invalid_argument "Số tiền không thể âm" when value < 0, and
    // std::invalid_argument when value is NaN or infinite.
    explicit BigNumber(double value) : baseValue(value) {
        if (value < 0.0) ThrowNegativeAmount();
        Normalize();
    }
    // Stores both fields and normalises; no sign check. Throws std::invalid_argument for a NaN or infinite
    // base, std::overflow_error when normalising would carry the exponent past the 32-bit range.
    BigNumber(double baseValue_, int32_t exponent_) : baseValue(baseValue_), exponent(exponent_) {
        Normalize();
    }
    // Copies and normalises (same failures as the two-field constructor); a normal value is only copied.
    BigNumber(const BigNumber& other) : baseValue(other.baseValue), exponent(other.exponent) { Normalize(); }
    BigNumber& operator=(const BigNumber& other) = default;

    static const BigNumber Zero;

    bool IsZero() const { return baseValue == 0.0; }
    // baseValue * 1000^exponent in 64-bit arithmetic (infinity beyond the double range).
    double ToDouble() const;
    // float(baseValue) * 10^(3 * exponent) in 32-bit arithmetic (infinity beyond the float range).
    float ToFloat() const;
    // Negative, 0 or positive. Exponents first, then bases; a NaN base sorts below every number.
    int CompareTo(const BigNumber& other) const;
    // Absolute difference, by the saturating subtraction.
    BigNumber Diff(const BigNumber& other) const;
    static BigNumber Clamp(const BigNumber& value, const BigNumber& min, const BigNumber& max);
    // In place: baseValue becomes the nearest integer to float(baseValue), halves to even; then normalised
    // (999.7K rounds to 1M rather than an unnormalised 1000K).
    void RoundToInt();
    // This value raised to f. Throws std::invalid_argument for a non-finite f, std::overflow_error when the
    // exponent of the result leaves the 32-bit range.
    BigNumber Pow(float f) const;

    // Display text: "999", "1.50K", "5K", "2e36". Always "." as decimal separator.
    std::string ToString() const;
    // The same text appended to `out`: a kept buffer makes a text that changes every frame (the HUD's money)
    // allocate nothing.
    void AppendString(std::string& out) const;
    // Storage text: shortest round-trip base, "|", exponent ("12.5|2", "0|0"). Locale-independent.
    std::string ValueString() const;
    // The same text written into `out` (replaced): a reused buffer makes a save that runs every second
    // allocate nothing.
    void WriteValueString(std::string& out) const;
    // Reads a storage text back. Accepts exactly "<base>|<exponent>" with a finite, non-negative base and a
    // 32-bit exponent, nothing before, between or after; the result is normalised. Never throws.
    static bool TryParseValueString(std::string_view text, BigNumber& result);

    // See the header comment for the normal form. Throws std::invalid_argument for a NaN or infinite base
    // (dividing infinity by 1000 would never end), std::overflow_error when the exponent would leave the
    // 32-bit range. A negative zero becomes zero.
    void Normalize() {
        // Nearly every value is already normal: a base in [1, 1000) leaves nothing to do at any exponent.
        if (baseValue >= 1.0 && baseValue < 1000.0) return;
        // By value, so that the fields of a temporary need no address and stay in registers.
        const Fields normal = NormalizeOutOfRange(baseValue, exponent);
        baseValue = normal.baseValue;
        exponent = normal.exponent;
    }

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b);
    // a + BigNumber(n): a negative n fails with the negative-amount error.
    friend BigNumber operator+(const BigNumber& a, int32_t n);
    // Guards against a fractional amount silently truncating to the int overload.
    friend BigNumber operator+(const BigNumber& a, double n) = delete;
    // Saturating: never below zero.
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator*(const BigNumber& a, double m);
    friend BigNumber operator*(const BigNumber& a, float m);
    // Zero when b is zero.
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b);

    // Raw-field comparisons (correct for normalised values): the bases when the exponents are equal,
    // otherwise the exponents. There is deliberately no equality operator.
    friend bool operator<(const BigNumber& a, const BigNumber& b);
    friend bool operator>(const BigNumber& a, const BigNumber& b);
    friend bool operator<=(const BigNumber& a, const BigNumber& b);
    friend bool operator>=(const BigNumber& a, const BigNumber& b);

  private:
    // Stores fields already in normal form, as they are.
    struct NormalTag {};
    BigNumber(double normalBase, int32_t exponent_, NormalTag) : baseValue(normalBase), exponent(exponent_) {}
    // The letter-suffix text of a normal base under exponents 1 to 11 (and only those) into out (room for
    // 15 characters), returning its length.
    size_t LetterChars(char* out) const;

    struct Fields {
        double baseValue;
        int32_t exponent;
    };
    [[gnu::cold]] static Fields NormalizeOutOfRange(double base, int32_t exponent_);
    [[noreturn, gnu::cold]] static void ThrowNegativeAmount();
    [[noreturn, gnu::cold]] static void ThrowExponentRange();
    static int32_t CheckedExponent(int64_t exponent) {
        if (exponent < INT32_MIN || exponent > INT32_MAX) ThrowExponentRange();
        return static_cast<int32_t>(exponent);
    }
    // 1000^n as the 64-bit float power std::pow gives (n >= 0; infinity from 1000^103 on).
    static double PowerOf1000(int64_t n) {
        // Up to 1000^7 the powers are exact doubles, so a table gives std::pow's values to the bit.
        static constexpr double kExact[] = {1.0, 1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e21};
        return n < 8 ? kExact[n] : FarPowerOf1000(n);
    }
    [[gnu::cold]] static double FarPowerOf1000(int64_t n);
};

// The arithmetic and the comparisons are inline: the producers and the HUD use them every frame.

inline BigNumber operator+(const BigNumber& a, const BigNumber& b) {
    if (a.baseValue == 0.0) return BigNumber(b.baseValue, b.exponent);
    const BigNumber A(a);
    // 64-bit difference: exponents at opposite ends of the int range must not wrap.
    const int64_t d = static_cast<int64_t>(A.exponent) - b.exponent;
    if (d < 0) return BigNumber(A.baseValue / BigNumber::PowerOf1000(-d) + b.baseValue, b.exponent);
    if (d > 0) return BigNumber(A.baseValue + b.baseValue / BigNumber::PowerOf1000(d), A.exponent);
    return BigNumber(A.baseValue + b.baseValue, A.exponent);
}

inline BigNumber operator+(const BigNumber& a, int32_t n) {
    return a + BigNumber(static_cast<double>(n));
}

inline BigNumber operator-(const BigNumber& a, const BigNumber& b) {
    if (b.baseValue == 0.0) return BigNumber(a.baseValue, a.exponent);
    const BigNumber A(a);
    if (A.exponent < b.exponent) return BigNumber(0.0);
    const int64_t d = static_cast<int64_t>(A.exponent) - b.exponent;
    double base = d == 0 ? A.baseValue - b.baseValue : A.baseValue - b.baseValue / BigNumber::PowerOf1000(d);
    if (base < 0.0) base = 0.0;
    return BigNumber(base, A.exponent);
}

inline BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    const double product = a.baseValue * b.baseValue;
    const int32_t exponent =
        BigNumber::CheckedExponent(static_cast<int64_t>(a.exponent) + static_cast<int64_t>(b.exponent));
    // Two normal bases in [1, 1000) make a product in [1, 10^6): one compare, at most one step of 1000.
    if (product < 1000.0) [[likely]] {
        if (product >= 1.0) [[likely]]
            return BigNumber(product, exponent, BigNumber::NormalTag{});
    } else if (product < 1.0e6) {
        return BigNumber(product / 1000.0, BigNumber::CheckedExponent(static_cast<int64_t>(exponent) + 1),
                         BigNumber::NormalTag{});
    }
    return BigNumber(product, exponent);
}

inline BigNumber operator*(const BigNumber& a, double m) {
    if (m == 0.0) return BigNumber(0.0);
    return BigNumber(a.baseValue * m, a.exponent);
}

inline BigNumber operator*(const BigNumber& a, float m) {
    return a * static_cast<double>(m);
}

inline bool operator<(const BigNumber& a, const BigNumber& b) {
    return a.exponent == b.exponent ? a.baseValue < b.baseValue : a.exponent < b.exponent;
}
inline bool operator>(const BigNumber& a, const BigNumber& b) {
    return a.exponent == b.exponent ? a.baseValue > b.baseValue : a.exponent > b.exponent;
}
inline bool operator<=(const BigNumber& a, const BigNumber& b) {
    return a.exponent == b.exponent ? a.baseValue <= b.baseValue : a.exponent <= b.exponent;
}
inline bool operator>=(const BigNumber& a, const BigNumber& b) {
    return a.exponent == b.exponent ? a.baseValue >= b.baseValue : a.exponent >= b.exponent;
}

}  // namespace ZOVExtension

// Lets money go straight into "{0}" / "${0}" text templates (platform::Format).
template <>
struct platform::TextOf<ZOVExtension::BigNumber> {
    static std::string Text(const ZOVExtension::BigNumber& value) { return value.ToString(); }
};
