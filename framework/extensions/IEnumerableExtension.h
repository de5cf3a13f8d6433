#pragma once
// Operations on any sequence (anything a range-for can walk). Each enumerates the sequence once, in order.

#include <cmath>
#include <type_traits>
#include <utility>

#include "framework/data_structures/BigNumber.h"

namespace ZOVExtension {

class IEnumerableExtension {
  public:
    template <class Seq>
    static int Count(const Seq& sequence) {
        int n = 0;
        for (const auto& element : sequence) {
            (void)element;
            ++n;
        }
        return n;
    }
    // Stops at the first match.
    template <class Seq, class Pred>
    static bool HasItem(const Seq& sequence, Pred predict) {
        for (const auto& element : sequence)
            if (predict(element)) return true;
        return false;
    }
    template <class Seq, class Pred>
    static int CountItem(const Seq& sequence, Pred predict) {
        int n = 0;
        for (const auto& element : sequence)
            if (predict(element)) ++n;
        return n;
    }

    // The first element is kept; a later one replaces it when compare(its key, kept key) is true. The
    // selector runs once per element. An empty sequence gives the element type's default.
    template <class Seq, class Selector, class Compare>
    static auto ExtremumBy(const Seq& sequence, Selector selector, Compare compare) {
        using Element = std::decay_t<decltype(*std::begin(sequence))>;
        using Key = std::decay_t<decltype(selector(*std::begin(sequence)))>;
        auto it = std::begin(sequence);
        const auto end = std::end(sequence);
        if (it == end) return Element{};
        Element kept = *it;
        Key keptKey = selector(*it);
        for (++it; it != end; ++it) {
            Key key = selector(*it);
            if (compare(key, keptKey)) {
                kept = *it;
                keptKey = std::move(key);
            }
        }
        return kept;
    }
    // Smallest key, the earliest of equal keys. A NaN key sorts below every number.
    template <class Seq, class Selector>
    static auto MinBy(const Seq& sequence, Selector selector) {
        return ExtremumBy(sequence, selector,
                          [](const auto& a, const auto& b) { return CompareTo(a, b) < 0; });
    }
    // Largest key, the earliest of equal keys; a NaN key never replaces a kept element.
    template <class Seq, class Selector>
    static auto MaxBy(const Seq& sequence, Selector selector) {
        return ExtremumBy(sequence, selector,
                          [](const auto& a, const auto& b) { return CompareTo(a, b) > 0; });
    }

    // Sum of selector(element), from 0; the selector gives an int, a float, a double or a BigNumber.
    template <class Seq, class Selector>
    static auto SumBy(const Seq& source, Selector selector) {
        using R = std::decay_t<decltype(selector(*std::begin(source)))>;
        static_assert(std::is_same_v<R, int> || std::is_same_v<R, float> || std::is_same_v<R, double> ||
                          std::is_same_v<R, BigNumber>,
                      "SumBy sums int, float, double or BigNumber keys");
        R sum{};
        for (const auto& element : source) sum = sum + selector(element);
        return sum;
    }
    // A missing sequence sums to 0.
    template <class Seq, class Selector>
    static auto SumBy(const Seq* source, Selector selector) {
        using R = decltype(SumBy(*source, selector));
        return source ? SumBy(*source, selector) : R{};
    }

    // Three-way comparison of keys: floats with NaN below every number (two NaNs equal); BigNumber by its
    // own CompareTo; anything else by < and >.
    template <class K>
    static int CompareTo(const K& a, const K& b) {
        if constexpr (std::is_same_v<K, BigNumber>) {
            return a.CompareTo(b);
        } else if constexpr (std::is_floating_point_v<K>) {
            if (std::isnan(a)) return std::isnan(b) ? 0 : -1;
            if (std::isnan(b)) return 1;
            return a < b ? -1 : (a > b ? 1 : 0);
        } else {
            return a < b ? -1 : (b < a ? 1 : 0);
        }
    }
};

}  // namespace ZOVExtension
