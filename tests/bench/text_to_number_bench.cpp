// Text to number: text_to_number against strtold on the same fixed pools of
// texts: such as DATA items and typed input hold (integers, amounts of
// money, short decimals, the float texts the runtime prints), and texts
// with all 18 digits and exponents over the whole range.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "rtlib/data_list.h"
#include "rtlib/text.h"
#include "bench/text_pool.h"

namespace {

using bench::digits;
using bench::kPoolSize;

// Builds two pools of number texts from fixed seeds and feeds each to the runtime's converter and
// to strtold. A pool is created on first use, while the arguments of over_pool are evaluated, so
// its cost stays outside the timed loop. over_pool then hands out one text per iteration and wraps
// at the end of the pool. Both converters receive the same strings in the same order, and their
// results are kept alive but not compared.
std::vector<std::string> build_everyday_pool() {
    std::mt19937_64 random(20261215);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<std::string> pool;
    while (pool.size() < kPoolSize) {
        std::string text;
        switch (random() % 5) {
            case 0:  // counts
                text = std::to_string(random() % 100000);
                break;
            case 1:  // money
                text = std::to_string(random() % 100000) + "." + digits(random, 2);
                break;
            case 2:  // short decimals
                text = "0." + digits(random, 1 + random() % 6);
                break;
            // Takes two of the five draws, 3 and 4.
            default: {  // what the runtime prints, 10^-8 to 10^30
                // The factor is 1/3, 2/3 or 1, so most texts have a long run of digits: 10^3 with
                // 2/3 gives 666.66... The product is formed first, so the division is not an
                // integer one.
                long double x = std::pow(10.0L, -8 + 38 * unit(random)) * (random() % 3 + 1) / 3;
                StrView v = number_to_text(NUM_FLOAT, 0, x);
                // Copies by length into a string, which supplies the terminator strtold needs.
                text.assign(v.data, static_cast<size_t>(v.length));
                break;
            }
        }
        if (random() % 5 == 0) text = "-" + text;
        pool.push_back(text);
    }
    return pool;
}

std::vector<std::string> build_long_pool() {
    std::mt19937_64 random(4932);
    std::vector<std::string> pool;
    while (pool.size() < kPoolSize) {
        // Gives -4931 to 4931. The cast comes first because subtracting from the unsigned draw
        // would wrap. Even 9.99...e4931 stays below the x87 maximum of about 1.19e4932.
        int exponent = static_cast<int>(random() % 9863) - 4931;
        pool.push_back(digits(random, 1) + "." + digits(random, 17) + "e" + std::to_string(exponent));
    }
    return pool;
}

const std::vector<std::string>& everyday_pool() {
    static const std::vector<std::string> pool = build_everyday_pool();
    return pool;
}

const std::vector<std::string>& long_pool() {
    static const std::vector<std::string> pool = build_long_pool();
    return pool;
}

template <typename Convert>
void over_pool(benchmark::State& state, const std::vector<std::string>& pool, Convert convert) {
    size_t i = 0;
    // The mask wraps the index: 4096 & 4095 is 0. It relies on the pool holding exactly kPoolSize
    // texts.
    for (auto _ : state) convert(pool[i++ & (kPoolSize - 1)]);
    state.SetItemsProcessed(state.iterations());
}

void runtime(const std::string& text) {
    int32_t ok;
    // The view carries its own length, so no terminator is involved.
    long double x = text_to_number(StrView{text.data(), static_cast<int32_t>(text.size())}, &ok);
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(ok);
}

void library(const std::string& text) {
    // The null end pointer means that strtold does not report where it stopped.
    long double x = std::strtold(text.c_str(), nullptr);
    benchmark::DoNotOptimize(x);
}

void BM_text_to_number_everyday(benchmark::State& state) { over_pool(state, everyday_pool(), runtime); }
BENCHMARK(BM_text_to_number_everyday);

void BM_strtold_everyday(benchmark::State& state) { over_pool(state, everyday_pool(), library); }
BENCHMARK(BM_strtold_everyday);

void BM_text_to_number_18_digits_any_exponent(benchmark::State& state) { over_pool(state, long_pool(), runtime); }
BENCHMARK(BM_text_to_number_18_digits_any_exponent);

void BM_strtold_18_digits_any_exponent(benchmark::State& state) { over_pool(state, long_pool(), library); }
BENCHMARK(BM_strtold_18_digits_any_exponent);

}  // namespace
