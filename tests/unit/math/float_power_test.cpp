// The power operator: exact where the x87's steps are exact, within a
// double ulp of the C library's powl elsewhere, and the documented values
// for zeros, NaNs and negative bases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "rtlib/math.h"
#include "unit/math/random_arguments.h"

namespace {

constexpr long double kInf = __builtin_huge_vall();
constexpr long double kNaN = __builtin_nanl("");

struct PowerCase {
    const char* name;
    long double x;
    long double y;
    long double expected;  // NaN: any value that is not a number
};

class FloatPower : public ::testing::TestWithParam<PowerCase> {};

TEST_P(FloatPower, GivesTheExpectedValue) {
    const PowerCase& c = GetParam();
    long double result = float_power(c.x, c.y);
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(result)) << static_cast<double>(result);
    } else {
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(std::signbit(result), std::signbit(c.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FloatPower,
    ::testing::Values(PowerCase{"PowerOfTwo", 2.0L, 10.0L, 1024.0L}, PowerCase{"Reciprocal", 2.0L, -1.0L, 0.5L},
                      PowerCase{"HalfSquaredInverse", 0.5L, -2.0L, 4.0L}, PowerCase{"Root", 4.0L, 0.5L, 2.0L},
                      PowerCase{"NegativeOdd", -2.0L, 3.0L, -8.0L}, PowerCase{"NegativeEven", -2.0L, 2.0L, 4.0L},
                      PowerCase{"NegativeFraction", -8.0L, 1.0L / 3.0L, kNaN},
                      PowerCase{"NegativeHugeEven", -1.0L, 18446744073709551616.0L, 1.0L},
                      PowerCase{"NegativeLargeOdd", -1.0L, 9007199254740993.0L, -1.0L},
                      PowerCase{"ZeroExponent", 5.0L, 0.0L, 1.0L}, PowerCase{"ZeroToZero", 0.0L, 0.0L, 1.0L},
                      PowerCase{"NaNToZero", kNaN, 0.0L, 1.0L}, PowerCase{"InfinityToZero", kInf, -0.0L, 1.0L},
                      PowerCase{"ZeroToPositive", 0.0L, 3.0L, 0.0L}, PowerCase{"ZeroToNaN", 0.0L, kNaN, 0.0L},
                      PowerCase{"ZeroToNegative", 0.0L, -1.0L, kInf},
                      PowerCase{"MinusZeroToNegative", -0.0L, -3.0L, kInf}, PowerCase{"NaNBase", kNaN, 2.0L, kNaN},
                      PowerCase{"NaNExponent", 2.0L, kNaN, kNaN}, PowerCase{"NegativeToNaN", -2.0L, kNaN, kNaN}),
    [](const ::testing::TestParamInfo<PowerCase>& info) { return std::string(info.param.name); });

// |value - reference| in units of 2^-52 of the reference's binade.
double double_ulps(long double value, long double reference) {
    if (value == reference) return 0;
    if (!std::isfinite(value) || !std::isfinite(reference)) return 1e30;
    int exponent;
    std::frexp(reference, &exponent);
    return static_cast<double>(std::fabs(value - reference) / std::ldexp(1.0L, exponent - 53));
}

// Bases up to 1e4 with exponents up to 50 either way (results from about
// 1e-200 to 1e200), and negative bases with whole exponents.
TEST(FloatPower, StaysWithinOneDoubleUlpOfPowl) {
    std::mt19937_64 rng(20261215);
    double worst = 0;
    long double worst_x = 0, worst_y = 0;
    for (int i = 0; i < 200000; ++i) {
        long double x = math_test::uniform(rng, 1e-4L, 1e4L);
        long double y = math_test::uniform(rng, -50.0L, 50.0L);
        if ((i & 3) == 0) {
            x = -x;
            y = std::nearbyint(y);
        }
        double error = double_ulps(float_power(x, y), powl(x, y));
        if (error > worst) worst = error, worst_x = x, worst_y = y;
    }
    std::printf("[ worst    ] %.4g double ulps at %.21Lg ^ %.21Lg\n", worst, worst_x, worst_y);
    EXPECT_LE(worst, 1.0);
}

}  // namespace
