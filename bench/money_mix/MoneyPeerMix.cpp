// The money value on the same mixes of operations and operands as the peer number library's scripts,
// printing the same line: "add X ns, mul X ns, lt X ns, toString X ns" followed by the results, so that the
// two can be compared in one run (bench/money_vs_peer.sh).
//
//   zov_bench_money_mix [independent|dependent]      (default: independent)
//
// independent (break_infinity_peer.js): each operation in a loop of its own, on the same operands every
// round. Each figure is the time of one loop divided by its count, as the peer measures it. The add and
// mul loops are chains (each step needs the previous result, and the last one is printed); the operands of
// the comparison and the text are made opaque in every round so that the compiler cannot hoist them out.
//
// dependent (money_mix/break_infinity_dependent_peer.js): the balance of a long game, each result feeding
// the next: the income grows by 1.00001 each round (mul), the balance by the income (add), the balance is
// checked against a price that doubles each time it is reached (lt), and every tenth round the balance is
// put into text (toString); over the rounds the balance climbs through the letter suffixes to T. The round
// runs with one more operation each time: each figure is what its operation adds to the round, each run
// the fastest of three.
//
// The texts are written into a kept buffer, the form the HUD's money texts use. Each loop is its own
// function so that one loop's registers do not spill into another's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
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
    std::string buffer;
    int64_t s = 0;
    for (int i = 0; i < count; ++i) {
        Forget(value);
        buffer.clear();
        value.AppendString(buffer);
        s += static_cast<int64_t>(buffer.size());
    }
    return s;
}

struct Balance {
    BigNumber income, balance, price;
    int reached = 0;
    int64_t textLength = 0;
};

// One run of the dependent rounds with the operations up to `kOperations` (1 mul, 2 add, 3 lt, 4 text).
template <int kOperations>
[[gnu::noinline]] Balance Rounds(const BigNumber& growth, const BigNumber& raise, int count) {
    // Locals, so that the chains stay in registers; the results go out once at the end.
    BigNumber income(1.0), balance(0.0), price(100.0);
    int reached = 0;
    int64_t textLength = 0;
    std::string buffer;
    int untilText = 10;
    for (int i = 0; i < count; ++i) {
        income = income * growth;
        if constexpr (kOperations >= 2) balance = balance + income;
        if constexpr (kOperations >= 3) {
            if (!(balance < price)) {
                ++reached;
                price = price * raise;
            }
        }
        if constexpr (kOperations >= 4) {
            if (--untilText == 0) {
                untilText = 10;
                buffer.clear();
                balance.AppendString(buffer);
                textLength += static_cast<int64_t>(buffer.size());
            }
        }
    }
    return Balance{income, balance, price, reached, textLength};
}

double NanosecondsEach(Clock::time_point from, Clock::time_point to, int count) {
    return std::chrono::duration<double, std::nano>(to - from).count() / count;
}

void Independent() {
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
}

// Nanoseconds a round of the first kOperations takes, the fastest of three runs; `last` gets the results.
template <int kOperations>
double Timed(const BigNumber& growth, const BigNumber& raise, Balance& last) {
    double best = 1e300;
    for (int k = 0; k < 3; ++k) {
        const auto t0 = Clock::now();
        last = Rounds<kOperations>(growth, raise, kCount);
        best = std::min(best, NanosecondsEach(t0, Clock::now(), kCount));
    }
    return best;
}

void Dependent() {
    const BigNumber growth(1.00001);
    const BigNumber raise(2.0);
    Balance mul, add, lt, text;
    const double one = Timed<1>(growth, raise, mul);
    const double two = Timed<2>(growth, raise, add);
    const double three = Timed<3>(growth, raise, lt);
    const double four = Timed<4>(growth, raise, text);
    std::printf("add %.1f ns, mul %.1f ns, lt %.1f ns, toString %.1f ns %s %s %d %lld\n", two - one, one,
                three - two, (four - three) * 10.0, text.balance.ToString().c_str(),
                mul.income.ToString().c_str(), lt.reached,
                static_cast<long long>(text.textLength + add.reached));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "dependent") == 0)
        Dependent();
    else
        Independent();
    return 0;
}
