// Float to text: number_to_text against snprintf and std::to_chars on the
// same fixed pool of values such as programs print: amounts of money,
// small integers, quotients, fractions, and magnitudes up to 10^30 (the
// larger ones in the scientific form).
#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "rtlib/core.h"
#include "rtlib/text.h"

namespace {

constexpr size_t kPoolSize = 4096;  // a power of two: index with a mask

const std::vector<long double>& pool() {
    static const std::vector<long double> values = [] {
        std::mt19937_64 random(20240611);
        std::vector<long double> v;
        v.reserve(kPoolSize);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        while (v.size() < kPoolSize) {
            long double x = 0;
            switch (random() % 6) {
                case 0:  // money: whole cents up to 100000.00
                    x = static_cast<long double>(random() % 10000000) / 100;
                    break;
                case 1:  // counts
                    x = static_cast<long double>(random() % 100000);
                    break;
                case 2:  // quotients of small integers, in extended precision
                    x = static_cast<long double>(random() % 1000 + 1) / (random() % 1000 + 1);
                    break;
                case 3:  // doubles in [0, 1)
                    x = unit(random);
                    break;
                default:  // magnitudes from 10^-8 to 10^30
                    x = std::pow(10.0L, -8 + 38 * unit(random));
                    break;
            }
            if (random() % 5 == 0) x = -x;
            v.push_back(x);
        }
        return v;
    }();
    return values;
}

// Hands the pool's values to convert in turn, one per iteration.
template <typename Convert>
void over_pool(benchmark::State& state, Convert convert) {
    const auto& values = pool();
    size_t i = 0;
    for (auto _ : state) convert(values[i++ & (kPoolSize - 1)]);
    state.SetItemsProcessed(state.iterations());
}

// As programs print computed results: each value of the pool divided by
// three in the x87 unit, a division that leaves the inexact flag set.
template <typename Convert>
void over_pool_quotients(benchmark::State& state, Convert convert) {
    volatile long double three = 3.0L;
    over_pool(state, [&](long double x) { convert(x / three); });
}

void BM_number_to_text(benchmark::State& state) {
    over_pool(state, [](long double x) {
        StrView text = number_to_text(NUM_FLOAT, 0, x);
        benchmark::DoNotOptimize(text);
    });
}
BENCHMARK(BM_number_to_text);

// After arithmetic, the reset must clear the inexact flag too.
void BM_number_to_text_after_arithmetic(benchmark::State& state) {
    over_pool_quotients(state, [](long double quotient) {
        StrView text = number_to_text(NUM_FLOAT, 0, quotient);
        benchmark::DoNotOptimize(text);
    });
}
BENCHMARK(BM_number_to_text_after_arithmetic);

void BM_snprintf_Lg16_after_arithmetic(benchmark::State& state) {
    char out[64];
    over_pool_quotients(state, [&](long double quotient) {
        int n = std::snprintf(out, sizeof out, "%.16Lg", quotient);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(out);
    });
}
BENCHMARK(BM_snprintf_Lg16_after_arithmetic);

void BM_to_chars_double_general16_after_arithmetic(benchmark::State& state) {
    char out[64];
    over_pool_quotients(state, [&](long double quotient) {
        auto result = std::to_chars(out, out + sizeof out, static_cast<double>(quotient),
                                    std::chars_format::general, 16);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(out);
    });
}
BENCHMARK(BM_to_chars_double_general16_after_arithmetic);

// The division of the benchmarks above on its own, to subtract.
void BM_division_alone(benchmark::State& state) {
    over_pool_quotients(state, [](long double quotient) { benchmark::DoNotOptimize(quotient); });
}
BENCHMARK(BM_division_alone);

void BM_float_to_text(benchmark::State& state) {
    char out[32];
    over_pool(state, [&](long double x) {
        int32_t flag = float_to_text(x, out);
        benchmark::DoNotOptimize(flag);
        benchmark::DoNotOptimize(out);
    });
}
BENCHMARK(BM_float_to_text);

// The x87 reset that every float conversion ends with, on its own.
void BM_fpu_reset_alone(benchmark::State& state) {
    for (auto _ : state) fpu_reset();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_fpu_reset_alone);

void BM_snprintf_Lg16(benchmark::State& state) {
    char out[64];
    over_pool(state, [&](long double x) {
        int n = std::snprintf(out, sizeof out, "%.16Lg", x);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(out);
    });
}
BENCHMARK(BM_snprintf_Lg16);

void BM_snprintf_Le15(benchmark::State& state) {
    char out[64];
    over_pool(state, [&](long double x) {
        int n = std::snprintf(out, sizeof out, "%.15Le", x);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(out);
    });
}
BENCHMARK(BM_snprintf_Le15);

// std::to_chars on the value rounded to double: 16 significant digits.
void BM_to_chars_double_scientific15(benchmark::State& state) {
    char out[64];
    over_pool(state, [&](long double x) {
        auto result = std::to_chars(out, out + sizeof out, static_cast<double>(x),
                                    std::chars_format::scientific, 15);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(out);
    });
}
BENCHMARK(BM_to_chars_double_scientific15);

void BM_to_chars_double_general16(benchmark::State& state) {
    char out[64];
    over_pool(state, [&](long double x) {
        auto result = std::to_chars(out, out + sizeof out, static_cast<double>(x),
                                    std::chars_format::general, 16);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(out);
    });
}
BENCHMARK(BM_to_chars_double_general16);

// For reference: std::to_chars on the extended value itself.
void BM_to_chars_long_double_scientific15(benchmark::State& state) {
    char out[64];
    over_pool(state, [&](long double x) {
        auto result = std::to_chars(out, out + sizeof out, x, std::chars_format::scientific, 15);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(out);
    });
}
BENCHMARK(BM_to_chars_long_double_scientific15);

}  // namespace
