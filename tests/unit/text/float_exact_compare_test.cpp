// The exact comparison behind the hard roundings, over the whole range of
// powers of ten, at the closest values a 64-bit mantissa can take.
#include <gtest/gtest.h>

#include <random>

#include "text/float_exact_compare.h"
#include "unit/text/exact_decimal_oracle.h"

namespace {

using oracle::Big;

// The 64-bit mantissas just below and just above c * 10^j / 2^h, with
// their binary exponent, and whether the lower one is exact.
struct Bracket {
    uint64_t below;
    int32_t exponent;
    bool exact;
};

Bracket bracket(uint64_t c, int32_t j, int32_t halves) {
    Big target = oracle::times(oracle::power_of_5(j), c);  // times 2^(j - halves)
    size_t length = oracle::bit_length(target);
    Bracket b{};
    if (length <= 64) {
        b.below = target.w[0] << (64 - length);
        b.exponent = static_cast<int32_t>(length) - 64 + j - halves;
        b.exact = true;
        return b;
    }
    size_t drop = length - 64;
    b.below = static_cast<uint64_t>(oracle::bits_from(target, drop));
    b.exponent = static_cast<int32_t>(drop) + j - halves;
    Big back = oracle::shifted_left(oracle::from_u64(b.below), drop);
    b.exact = oracle::compare(back, target) == 0;
    return b;
}

TEST(ExactCompare, DecidesTheClosestMantissasOnBothSides) {
    std::mt19937_64 random(11);
    int checked = 0;
    for (int32_t j = 0; j <= 4933; j += (j < 40 ? 1 : 37)) {
        for (int32_t halves = 0; halves <= 1; ++halves) {
            uint64_t c = halves == 0 ? 1 : ((random() >> 9) | 1);  // odd, below 2^55
            Bracket b = bracket(c, j, halves);
            int32_t low = rt::text::compare_with_decimal(b.below, b.exponent, c, j, halves);
            EXPECT_EQ(low, b.exact ? 0 : -1) << "j " << j << " c " << c << " h " << halves;
            if (b.below != ~uint64_t{0}) {
                EXPECT_EQ(rt::text::compare_with_decimal(b.below + 1, b.exponent, c, j, halves), 1)
                    << "j " << j;
            }
            if (b.below > (uint64_t{1} << 63)) {
                EXPECT_EQ(rt::text::compare_with_decimal(b.below - 1, b.exponent, c, j, halves), -1)
                    << "j " << j;
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 300);
}

TEST(ExactCompare, FarApartValuesAreDecidedByTheirLength) {
    EXPECT_EQ(rt::text::compare_with_decimal(uint64_t{1} << 63, 16320, 1, 4933, 0), -1);
    EXPECT_EQ(rt::text::compare_with_decimal(uint64_t{1} << 63, 16320, 1, 16, 0), 1);
    EXPECT_EQ(rt::text::compare_with_decimal(uint64_t{1} << 63, -10, (uint64_t{1} << 55) - 1, 4917, 1), -1);
    // 10^16 itself, and one half above 10^16 - 1 (exact midpoint).
    EXPECT_EQ(rt::text::compare_with_decimal(10000000000000000ull << 10, -10, 1, 16, 0), 0);
    EXPECT_EQ(rt::text::compare_with_decimal(19999999999999999ull << 9, -10, 19999999999999999ull, 0, 1), 0);
}

}  // namespace
