// The powers of ten behind text to number, against correctly rounded
// references.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "arrays/text_power_of_ten.h"

namespace {

// The significand and unbiased exponent of a normal extended value, as
// significand x 2^exponent.
rt::PowerOfTen decompose(long double x) {
    uint64_t significand;
    uint16_t sign_exponent;
    std::memcpy(&significand, &x, 8);
    std::memcpy(&sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return rt::PowerOfTen{significand, static_cast<int32_t>(sign_exponent & 0x7FFF) - 16383 - 63};
}

TEST(PowerOfTen, EveryPowerInTheExtendedNormalRangeIsCorrectlyRounded) {
    // strtold rounds correctly; 10^k is a normal extended value for these k.
    int mismatches = 0;
    for (int32_t k = -4931; k <= 4931; ++k) {
        rt::PowerOfTen expected = decompose(std::strtold(("1e" + std::to_string(k)).c_str(), nullptr));
        rt::PowerOfTen got = rt::power_of_ten(k);
        if (got.significand != expected.significand || got.exponent != expected.exponent) {
            if (++mismatches <= 5) ADD_FAILURE() << "10^" << k;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(PowerOfTen, PowersBelowTheNormalRangeKeepAFullSignificand) {
    // References computed with exact rational arithmetic.
    struct Case {
        int32_t k;
        uint64_t significand;
        int32_t exponent;
    };
    for (Case c : {Case{-4949, 0xdb777b3b4103cd8f, -16504}, Case{-4948, 0x892aad0508a26079, -16500},
                   Case{-4940, 0xcc64f1cc4376f7da, -16474}, Case{-4932, 0x98491f23ca4d5fc1, -16447}}) {
        rt::PowerOfTen got = rt::power_of_ten(c.k);
        EXPECT_EQ(got.significand, c.significand) << "10^" << c.k;
        EXPECT_EQ(got.exponent, c.exponent) << "10^" << c.k;
    }
}

TEST(PowerOfTen, SmallPowersAreExact) {
    unsigned __int128 exact = 1;
    for (int32_t k = 0; k <= 27; ++k, exact *= 10) {
        rt::PowerOfTen got = rt::power_of_ten(k);
        unsigned __int128 value = got.exponent >= 0
                                      ? static_cast<unsigned __int128>(got.significand) << got.exponent
                                      : got.significand >> -got.exponent;
        EXPECT_TRUE(value == exact) << "10^" << k;
        if (got.exponent < 0) EXPECT_EQ(got.significand & ((uint64_t{1} << -got.exponent) - 1), 0u);
    }
}

}  // namespace
