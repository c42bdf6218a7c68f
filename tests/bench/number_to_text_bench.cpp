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

void BM_number_to_text(benchmark::State& state) {
    const auto& values = pool();
    size_t i = 0;
    for (auto _ : state) {
        StrView text = number_to_text(NUM_FLOAT, 0, values[i++ & (kPoolSize - 1)]);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_number_to_text);

// As programs print computed results: the value comes from an x87 division
// that leaves the inexact flag set, so the reset must clear it.
void BM_number_to_text_after_arithmetic(benchmark::State& state) {
    const auto& values = pool();
    volatile long double three = 3.0L;
    size_t i = 0;
    for (auto _ : state) {
        long double quotient = values[i++ & (kPoolSize - 1)] / three;
        StrView text = number_to_text(NUM_FLOAT, 0, quotient);
        benchmark::DoNotOptimize(text);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_number_to_text_after_arithmetic);

void BM_snprintf_Lg16_after_arithmetic(benchmark::State& state) {
    const auto& values = pool();
    volatile long double three = 3.0L;
    char out[64];
    size_t i = 0;
    for (auto _ : state) {
        long double quotient = values[i++ & (kPoolSize - 1)] / three;
        int n = std::snprintf(out, sizeof out, "%.16Lg", quotient);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_snprintf_Lg16_after_arithmetic);

void BM_to_chars_double_general16_after_arithmetic(benchmark::State& state) {
    const auto& values = pool();
    volatile long double three = 3.0L;
    char out[64];
    size_t i = 0;
    for (auto _ : state) {
        auto quotient = static_cast<double>(values[i++ & (kPoolSize - 1)] / three);
        auto result = std::to_chars(out, out + sizeof out, quotient, std::chars_format::general, 16);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_to_chars_double_general16_after_arithmetic);

// The division of the benchmarks above on its own, to subtract.
void BM_division_alone(benchmark::State& state) {
    const auto& values = pool();
    volatile long double three = 3.0L;
    size_t i = 0;
    for (auto _ : state) {
        long double quotient = values[i++ & (kPoolSize - 1)] / three;
        benchmark::DoNotOptimize(quotient);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_division_alone);

void BM_float_to_text(benchmark::State& state) {
    const auto& values = pool();
    char out[32];
    size_t i = 0;
    for (auto _ : state) {
        int32_t flag = float_to_text(values[i++ & (kPoolSize - 1)], out);
        benchmark::DoNotOptimize(flag);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_float_to_text);

// The x87 reset that every float conversion ends with, on its own.
void BM_fpu_reset_alone(benchmark::State& state) {
    for (auto _ : state) fpu_reset();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_fpu_reset_alone);

void BM_snprintf_Lg16(benchmark::State& state) {
    const auto& values = pool();
    char out[64];
    size_t i = 0;
    for (auto _ : state) {
        int n = std::snprintf(out, sizeof out, "%.16Lg", values[i++ & (kPoolSize - 1)]);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_snprintf_Lg16);

void BM_snprintf_Le15(benchmark::State& state) {
    const auto& values = pool();
    char out[64];
    size_t i = 0;
    for (auto _ : state) {
        int n = std::snprintf(out, sizeof out, "%.15Le", values[i++ & (kPoolSize - 1)]);
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_snprintf_Le15);

// std::to_chars on the value rounded to double: 16 significant digits.
void BM_to_chars_double_scientific15(benchmark::State& state) {
    const auto& values = pool();
    char out[64];
    size_t i = 0;
    for (auto _ : state) {
        double x = static_cast<double>(values[i++ & (kPoolSize - 1)]);
        auto result = std::to_chars(out, out + sizeof out, x, std::chars_format::scientific, 15);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_to_chars_double_scientific15);

void BM_to_chars_double_general16(benchmark::State& state) {
    const auto& values = pool();
    char out[64];
    size_t i = 0;
    for (auto _ : state) {
        double x = static_cast<double>(values[i++ & (kPoolSize - 1)]);
        auto result = std::to_chars(out, out + sizeof out, x, std::chars_format::general, 16);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_to_chars_double_general16);

// For reference: std::to_chars on the extended value itself.
void BM_to_chars_long_double_scientific15(benchmark::State& state) {
    const auto& values = pool();
    char out[64];
    size_t i = 0;
    for (auto _ : state) {
        auto result = std::to_chars(out, out + sizeof out, values[i++ & (kPoolSize - 1)],
                                    std::chars_format::scientific, 15);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(out);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_to_chars_long_double_scientific15);

}  // namespace
