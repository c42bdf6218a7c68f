// The powers of ten behind text to number, against exact big integers.
#include <gtest/gtest.h>

#include "arrays/text_power_of_ten.h"
#include "unit/text/exact_decimal_oracle.h"

namespace {

using oracle::Big;

Big significand_of(const rt::WidePowerOfTen& p) { return Big{{p.low, p.high}}; }

Big power_of_2(int n) { return oracle::shifted_left(oracle::from_u64(1), static_cast<size_t>(n)); }

// Sign of |C * 2^e - 10^n| - 2^e: negative when C * 2^e is within one
// unit of its last place of 10^n. Everything is multiplied by 5^-n (n < 0)
// and by 2^-min(e, n) first, so that only integers are compared.
int distance_against_one_unit(const rt::WidePowerOfTen& p, int n) {
    int e = p.exponent;
    int low = e < n ? e : n;
    Big c = oracle::shifted_left(significand_of(p), static_cast<size_t>(e - low));
    Big unit = power_of_2(e - low);
    Big ten = power_of_2(n - low);
    if (n >= 0) {
        ten = oracle::times(ten, oracle::power_of_5(n));
    } else {
        c = oracle::times(c, oracle::power_of_5(-n));
        unit = oracle::times(unit, oracle::power_of_5(-n));
    }
    Big gap = oracle::compare(c, ten) >= 0 ? oracle::minus(c, ten) : oracle::minus(ten, c);
    return oracle::compare(gap, unit);
}

TEST(PowerOfTen, EveryGroupIsWithinOneUnitOfTheLastPlace) {
    for (int32_t a = rt::kSmallestPowerGroup; a <= rt::kLargestPowerGroup; ++a) {
        const rt::WidePowerOfTen& p = rt::power_of_ten_group(a);
        ASSERT_NE(p.high >> 63, 0u) << a;
        EXPECT_LT(distance_against_one_unit(p, a * rt::kPowerGroupDigits), 0) << "10^" << a * rt::kPowerGroupDigits;
    }
}

// Together with the groups, the range covers every text: 18 digits after
// the point and the exponent -4931, up to the exponent 4932.
TEST(PowerOfTen, TheGroupsCoverEveryExponentOfTheGrammar) {
    EXPECT_LE(rt::kSmallestPowerGroup * rt::kPowerGroupDigits, -4931 - 18);
    EXPECT_GE(rt::kLargestPowerGroup * rt::kPowerGroupDigits + rt::kPowerGroupDigits - 1, 4932);
}

TEST(PowerOfTen, SmallPowersAreExact) {
    unsigned __int128 ten28 = 1;
    for (int i = 0; i < 28; ++i) ten28 *= 10;
    for (int32_t a : {0, 1}) {
        const rt::WidePowerOfTen& p = rt::power_of_ten_group(a);
        unsigned __int128 c = (static_cast<unsigned __int128>(p.high) << 64) | p.low;
        unsigned __int128 value = c >> -p.exponent;
        EXPECT_TRUE(value << -p.exponent == c) << "10^" << 28 * a << " has a fraction";
        EXPECT_TRUE(value == (a == 0 ? 1 : ten28)) << "10^" << 28 * a;
    }
    uint64_t five = 1;
    for (int32_t r = 0; r < rt::kPowerGroupDigits; ++r, five *= 5) EXPECT_EQ(rt::power_of_five(r), five) << r;
}

}  // namespace
