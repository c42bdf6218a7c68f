// The exact comparison behind the rare roundings that the 128-bit scaling
// cannot decide, against exact big integers.
#include <gtest/gtest.h>

#include <random>

#include "arrays/decimal_exact_compare.h"
#include "unit/arrays/exact_binary_oracle.h"

namespace {

using u128 = unsigned __int128;

// Equal values: w * 10^k = m * 2^e exactly, and m one step off each way.
TEST(DecimalExactCompare, EqualValuesAndTheirNeighbours) {
    struct Case {
        uint64_t w;
        int32_t k;
        u128 m;
        int32_t e;
    };
    const u128 five27 = 7450580596923828125ull;
    const Case cases[] = {
        {1, 0, 1, 0},
        {5, -1, 1, -1},                                    // 0.5
        {999999999999999999, 0, 999999999999999999, 0},
        {1, 27, five27, 27},                               // m above 2^62
        {1, 28, five27 * 5, 28},                           // m above 2^64
        {75, -2, 3, -2},                                   // 0.75
        {390625, -8, 1, -8},                               // 5^8 * 10^-8 = 2^-8
        {7450580596923828125ull, -27, 1, -27},             // 5^27 * 10^-27 = 2^-27
        {3, 4, 1875, 4},                                   // 30000 = 1875 * 16
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt::compare_decimal_with_binary(c.w, c.k, c.m, c.e), 0) << c.w << "e" << c.k;
        EXPECT_EQ(rt::compare_decimal_with_binary(c.w, c.k, c.m + 1, c.e), -1) << c.w << "e" << c.k;
        if (c.m > 1) EXPECT_EQ(rt::compare_decimal_with_binary(c.w, c.k, c.m - 1, c.e), 1) << c.w << "e" << c.k;
        // The same binary value with m doubled and e one lower.
        EXPECT_EQ(rt::compare_decimal_with_binary(c.w, c.k, 2 * c.m, c.e - 1), 0) << c.w << "e" << c.k;
    }
}

// For every k and random w: with m the nearest 66-bit integer to
// w * 10^k / 2^e, m - 1 lies below the value and m + 1 above it.
TEST(DecimalExactCompare, NearestNeighboursOverTheWholeRange) {
    std::mt19937_64 random(28);
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kStep = 7;
#else
    constexpr int kStep = 1;
#endif
    for (int32_t k = -4956; k <= 4932; k += kStep) {
        uint64_t w = 1 + random() % 999999999999999999ull;
        // w * 10^k lies within a factor 20 of 2^t, so m is near 2^62.
        int t = static_cast<int>(oracle::floor_log10(w, 0) + k) * 3322 / 1000;
        int32_t e = t - 62;
        u128 m = oracle::scaled_round_wide(oracle::from_u64(w), -e, k);
        ASSERT_GT(m, u128{3}) << k;
        EXPECT_EQ(rt::compare_decimal_with_binary(w, k, m - 1, e), 1) << w << "e" << k;
        EXPECT_EQ(rt::compare_decimal_with_binary(w, k, m + 1, e), -1) << w << "e" << k;
    }
}

}  // namespace
