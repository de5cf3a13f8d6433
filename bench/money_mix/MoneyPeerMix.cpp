// The money value on the same mix of operations and operands as the peer number library's script
// (break_infinity_peer.js), printing the same line: "add X ns, mul X ns, lt X ns, toString X ns" followed
// by the results, so that the two can be compared in one run (bench/money_vs_peer.sh).
//
// Each figure is the time of one loop divided by its count, as the peer measures it. The add and mul loops
// are chains (each step needs the previous result, and the last one is printed); the operands of the
// comparison and the text are made opaque in every round so that the compiler cannot hoist them out. Each
// loop is its own function so that one loop's registers do not spill into another's.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

#include "framework/data_structures/BigNumber.h"

namespace {

using ZOVExtension::BigNumber;
using Clock = std::chrono::steady_clock;

constexpr int kCount = 2'000'000;

// Makes the compiler forget what it knows of a value, without the trip through memory (and the clobber of
// all memory) that benchmark::DoNotOptimize costs, which would be most of a comparison's time.
template <typename T>
void Forget(T& value) {
#if defined(__GNUC__) && defined(__x86_64__)
    if constexpr (std::is_floating_point_v<T>) {
        asm volatile("" : "+x"(value));
    } else {
        asm volatile("" : "+r"(value));
    }
#else
    benchmark::DoNotOptimize(value);
#endif
}

void Forget(BigNumber& value) {
    Forget(value.baseValue);
    Forget(value.exponent);
}

[[gnu::noinline]] BigNumber Add(const BigNumber& inc, int count) {
    BigNumber acc(0.0);
    for (int i = 0; i < count; ++i) acc = acc + inc;
    return acc;
}

[[gnu::noinline]] BigNumber Multiply(const BigNumber& m, int count) {
    BigNumber p(1.0);
    for (int i = 0; i < count; ++i) p = p * m;
    return p;
}

[[gnu::noinline]] int LessThan(const BigNumber& a, const BigNumber& b, int count) {
    // Local copies: the caller's objects live in memory, and forgetting them there would store them back in
    // every round.
    BigNumber x = a;
    BigNumber y = b;
    int c = 0;
    for (int i = 0; i < count; ++i) {
        Forget(x);
        Forget(y);
        if (x < y) ++c;
    }
    return c;
}

[[gnu::noinline]] int64_t Texts(const BigNumber& text, int count) {
    BigNumber value = text;
    int64_t s = 0;
    for (int i = 0; i < count; ++i) {
        Forget(value);
        s += static_cast<int64_t>(value.ToString().size());
    }
    return s;
}

double NanosecondsEach(Clock::time_point from, Clock::time_point to, int count) {
    return std::chrono::duration<double, std::nano>(to - from).count() / count;
}

}  // namespace

int main() {
    const BigNumber inc(7.25);
    const BigNumber m(1.0001);
    const BigNumber x(123456.0);
    const BigNumber y(123457.0);

    const auto t0 = Clock::now();
    const BigNumber acc = Add(inc, kCount);
    const auto t1 = Clock::now();
    const BigNumber p = Multiply(m, kCount);
    const auto t2 = Clock::now();
    const int c = LessThan(x, y, kCount);
    const auto t3 = Clock::now();
    const int64_t s = Texts(acc, kCount / 10);
    const auto t4 = Clock::now();

    std::printf("add %.1f ns, mul %.1f ns, lt %.1f ns, toString %.1f ns %s %s %d %lld\n",
                NanosecondsEach(t0, t1, kCount), NanosecondsEach(t1, t2, kCount),
                NanosecondsEach(t2, t3, kCount), NanosecondsEach(t3, t4, kCount / 10), acc.ToString().c_str(),
                p.ToString().c_str(), c, static_cast<long long>(s));
    return 0;
}
