// Cost of the money value's hot operations (nanoseconds per operation): the producers add and compare
// every frame, and every money text on screen goes through ToString.

#include <benchmark/benchmark.h>

#include <string>

#include "framework/data_structures/BigNumber.h"

namespace {

using ZOVExtension::BigNumber;

void BM_BigNumberAdd(benchmark::State& state) {
    BigNumber total(123.0, 2);
    const BigNumber income(987.654, 1);
    for (auto _ : state) {
        // The sum feeds the next addition, so each iteration depends on the one before and the
        // work cannot be moved out of the loop.
        total = total + income;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_BigNumberAdd);

void BM_BigNumberFloatProduct(benchmark::State& state) {
    const BigNumber income(12.5, 2);
    float multiplier = 1.25f;
    for (auto _ : state) {
        // Makes the compiler assume the multiplier may have changed, so the product is not worked
        // out once and reused; this is why it is not const.
        benchmark::DoNotOptimize(multiplier);
        BigNumber product = income * multiplier;
        benchmark::DoNotOptimize(product);
    }
}
BENCHMARK(BM_BigNumberFloatProduct);

void BM_BigNumberCompare(benchmark::State& state) {
    // Both values share the second argument, 3, and differ only in the first, 500.0 against
    // 499.99.
    const BigNumber money(500.0, 3);
    const BigNumber price(499.99, 3);
    for (auto _ : state) {
        bool affordable = money >= price;
        benchmark::DoNotOptimize(affordable);
    }
}
BENCHMARK(BM_BigNumberCompare);

void BM_BigNumberToString(benchmark::State& state) {
    const BigNumber money(12.345, 4);
    for (auto _ : state) {
        // The string is built and destroyed within each iteration, so both are part of the
        // measured time.
        std::string text = money.ToString();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BigNumberToString);

void BM_BigNumberValueString(benchmark::State& state) {
    const BigNumber money(12.345678, 4);
    for (auto _ : state) {
        std::string text = money.ValueString();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BigNumberValueString);

void BM_BigNumberParseValueString(benchmark::State& state) {
    // Written once by ValueString before the loop, so only parsing is timed, on text in the form
    // the class itself produces.
    const std::string stored = BigNumber(12.345678, 4).ValueString();
    BigNumber value;
    for (auto _ : state) {
        bool parsed = BigNumber::TryParseValueString(stored, value);
        benchmark::DoNotOptimize(parsed);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_BigNumberParseValueString);

}  // namespace
