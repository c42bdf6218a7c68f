// The everyday vocabulary against its peers in the runtime: VAL against
// READ's conversion (text_to_number) on the same texts, PRINT USING's
// formatting of a number against PRINT's number_to_text on the same
// values, and the math functions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "rtlib/rtlib.h"
#include "bench/text_pool.h"

namespace {

using bench::digits;
using bench::kPoolSize;

// Counts, amounts of money, short decimals and 18-digit texts with exponents.
std::vector<std::string> build_texts() {
    // The fixed seed repeats the same pool on each run, so timings of one build can be compared.
    std::mt19937_64 random(18);
    std::vector<std::string> pool;
    while (pool.size() < kPoolSize) {
        switch (random() % 4) {
            case 0: pool.push_back(std::to_string(random() % 100000)); break;
            case 1: pool.push_back(std::to_string(random() % 100000) + "." + digits(random, 2)); break;
            case 2: pool.push_back("0." + digits(random, 1 + random() % 6)); break;
            default:
                // Eighteen digits, one before the point and 17 after. The exponent runs from -300
                // to 299, and the cast to int precedes the subtraction because the draw is
                // unsigned.
                pool.push_back(digits(random, 1) + "." + digits(random, 17) + "e" +
                               std::to_string(static_cast<int>(random() % 600) - 300));
        }
    }
    return pool;
}

// Whole cents from -1000000.00 to 999999.99. A draw of 123456789 becomes 23456789 and then
// 234567.89. Each call seeds anew, so the three benchmarks that call this hold equal pools.
std::vector<long double> build_amounts() {
    std::mt19937_64 random(19);
    std::vector<long double> pool;
    for (size_t i = 0; i < kPoolSize; ++i)
        pool.push_back(static_cast<long double>(static_cast<int64_t>(random() % 200000000) - 100000000) / 100);
    return pool;
}

// One pool serves both BM_Val and BM_ReadConversion, which keeps their inputs and order identical.
const std::vector<std::string>& texts() {
    static const std::vector<std::string> pool = build_texts();
    return pool;
}

void BM_Val(benchmark::State& state) {
    const auto& pool = texts();
    size_t i = 0;
    for (auto _ : state) {
        const std::string& s = pool[i++ & (kPoolSize - 1)];
        // The view borrows the pool's characters; the pool is static, so they outlive the call.
        benchmark::DoNotOptimize(text_value(StrView{s.data(), static_cast<int32_t>(s.size())}));
    }
}
BENCHMARK(BM_Val);

void BM_ReadConversion(benchmark::State& state) {
    const auto& pool = texts();
    size_t i = 0;
    int32_t ok;
    for (auto _ : state) {
        const std::string& s = pool[i++ & (kPoolSize - 1)];
        benchmark::DoNotOptimize(text_to_number(StrView{s.data(), static_cast<int32_t>(s.size())}, &ok));
    }
}
BENCHMARK(BM_ReadConversion);

void BM_UsingNumber(benchmark::State& state) {
    static const std::vector<long double> pool = build_amounts();
    static const char kFormat[] = "#,###,###.##";
    // sizeof counts the terminating zero, hence the 1 taken off: 12 characters here. This works
    // only while kFormat is an array, not a pointer.
    UsingFormat f{StrView{kFormat, sizeof kFormat - 1}, 0};
    size_t i = 0;
    // f is built once and passed by address, so anything a call changes in it is seen by the next.
    for (auto _ : state) benchmark::DoNotOptimize(using_number(&f, pool[i++ & (kPoolSize - 1)]));
}
BENCHMARK(BM_UsingNumber);

void BM_UsingNumberExponent(benchmark::State& state) {
    static const std::vector<long double> pool = build_amounts();
    // The same amounts as in BM_UsingNumber, but through a format with an exponent field.
    static const char kFormat[] = "+#.######^^^^";
    UsingFormat f{StrView{kFormat, sizeof kFormat - 1}, 0};
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(using_number(&f, pool[i++ & (kPoolSize - 1)]));
}
BENCHMARK(BM_UsingNumberExponent);

void BM_NumberToText(benchmark::State& state) {
    static const std::vector<long double> pool = build_amounts();
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(number_to_text(NUM_FLOAT, 0, pool[i++ & (kPoolSize - 1)]));
}
BENCHMARK(BM_NumberToText);

// The function is a template argument, so each instance calls a target known at compile time.
template <long double (*F)(long double)>
void BM_Math(benchmark::State& state) {
    std::mt19937_64 random(20);
    std::vector<long double> pool;
    // The shift leaves 53 random bits, and ldexp scales them into [0, 1). The benchmark's argument
    // then sets the upper limit: with 1000, a draw of 2^52 after the shift gives 0.5 and then 500.
    for (size_t k = 0; k < kPoolSize; ++k) pool.push_back(std::ldexp(static_cast<long double>(random() >> 11), -53) * state.range(0));
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(F(pool[i++ & (kPoolSize - 1)]));
}
BENCHMARK(BM_Math<square_root>)->Arg(1000);
// Two limits, 1 and 1000000, time sine on small and on large arguments.
BENCHMARK(BM_Math<sine>)->Arg(1)->Arg(1000000);
BENCHMARK(BM_Math<cosine>)->Arg(1000000);
BENCHMARK(BM_Math<tangent>)->Arg(1000000);
BENCHMARK(BM_Math<arctangent>)->Arg(1000);
// The limit of 100 keeps results below about 2.7e43, far from overflow.
BENCHMARK(BM_Math<exponential>)->Arg(100);
BENCHMARK(BM_Math<natural_log>)->Arg(1000);

}  // namespace
