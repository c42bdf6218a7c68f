// The math functions against the C library's long double functions (each
// within about one extended ulp) on a million random arguments each; errors
// are measured in units in the last place of a DOUBLE of the exact result's
// size. SQR is checked for correct rounding exactly, in integers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

#include "rtlib/rtlib.h"
#include "unit/math/random_arguments.h"

namespace {

using math_test::Draw;
using math_test::spread;
using math_test::uniform;

// Runs the runtime's math functions on generated arguments and on fixed special values. A table
// row joins a function, its reference and an argument generator, and the shared worst_error loop
// turns the row into one figure that a single check compares with the row's limit. Square roots
// need no reference: their bits are taken apart and compared in integers. The last test reads the
// x87 control and status words directly, because a changed rounding mode or a leftover stack value
// need not show in a result.
constexpr int kSamples = 1000000;

using Function = long double (*)(long double);
using Reference = long double (*)(long double);

// |value - reference| in units of 2^-52 of the reference's binade.
double double_ulps(long double value, long double reference) {
    // Equality comes first so that matching infinities and zeros count as no error. For a
    // reference of 1.0, frexp gives exponent 1 and the unit is 2^-52.
    if (value == reference) return 0;
    // Any other pair with a NaN or an infinity, two NaNs included, gets a figure so large that it
    // becomes the worst error and fails the row.
    if (std::isnan(value) || std::isnan(reference) || std::isinf(value) || std::isinf(reference)) return 1e30;
    int exponent;
    std::frexp(reference, &exponent);
    return static_cast<double>(std::fabs(value - reference) / std::ldexp(1.0L, exponent - 53));
}

// Arguments for the trigonometric functions: a third uniform in
// [-1e6, 1e6], a third spread over sizes, a third the nearest extended
// value to a multiple of pi/2, where the x87's own reduction fails.
long double angle(std::mt19937_64& rng) {
    switch (rng() % 3) {
        case 0: return uniform(rng, -1e6L, 1e6L);
        // A draw with power p lies from 2^p to just under 2^(p+1), so a high power of 19 reaches
        // almost 2^20.
        case 1: return spread(rng, -30, 19);
        default: {
            long double x = math_test::near_half_pi_multiple(rng);
            return (rng() & 1) != 0 ? -x : x;
        }
    }
}

// Starts at 2^20, where the spread in angle stops, and runs to the top of the finite extended
// range.
long double huge_angle(std::mt19937_64& rng) { return spread(rng, 20, 16383); }
// The lowest power is one above the smallest normal exponent, so no denormal is drawn.
long double any_size(std::mt19937_64& rng) { return spread(rng, -16381, 16383); }
long double exponent_argument(std::mt19937_64& rng) {
    // The uniform half keeps the result finite and normal: ln 2^16384 is about 11356.5 and ln
    // 2^-16382 about -11355.1. The other half has sizes from 2^-40 to just under 16, and the small
    // ones give results close to 1.
    return (rng() & 1) != 0 ? uniform(rng, -11355.0L, 11356.0L) : spread(rng, -40, 3);
}
long double positive(std::mt19937_64& rng) {
    // A quarter of the draws lie within 0.3 of 1, where the logarithm passes through zero and a
    // small absolute error is many ulps.
    if ((rng() & 3) == 0) return 1.0L + uniform(rng, -0.3L, 0.3L);
    // spread sets the top bit of the significand and so never gives zero; dropping the sign is
    // enough to stay in the logarithm's domain.
    long double x = spread(rng, -16381, 16383);
    return x < 0 ? -x : x;
}

struct AccuracyCase {
    const char* name;
    Function function;
    Reference reference;
    Draw draw;
    double allowed_ulps;
};

class MathAccuracy : public ::testing::TestWithParam<AccuracyCase> {};

TEST_P(MathAccuracy, StaysWithinOneDoubleUlp) {
    const AccuracyCase& c = GetParam();
    // Each row starts its own generator from this seed, so its arguments don't depend on which
    // other rows run and a failure can be repeated.
    math_test::WorstError worst =
        math_test::worst_error(c.function, c.reference, c.draw, double_ulps, kSamples, 20261215);
    // Twenty-one digits identify an extended value exactly. The failure message below narrows the
    // argument to a double, which is too small for the largest draws.
    std::printf("[ worst    ] %s: %.4g double ulps at %.21Lg\n", c.name, worst.ulps, worst.at);
    EXPECT_LE(worst.ulps, c.allowed_ulps) << "at " << static_cast<double>(worst.at);
}

long double reference_sin(long double x) { return sinl(x); }
long double reference_cos(long double x) { return cosl(x); }
long double reference_tan(long double x) { return tanl(x); }
long double reference_atan(long double x) { return atanl(x); }
long double reference_exp(long double x) { return expl(x); }
long double reference_log(long double x) { return logl(x); }

INSTANTIATE_TEST_SUITE_P(
    Functions, MathAccuracy,
    ::testing::Values(AccuracyCase{"SIN", sine, reference_sin, angle, 1.0},
                      AccuracyCase{"COS", cosine, reference_cos, angle, 1.0},
                      AccuracyCase{"TAN", tangent, reference_tan, angle, 1.0},
                      AccuracyCase{"SIN_huge", sine, reference_sin, huge_angle, 1.0},
                      AccuracyCase{"COS_huge", cosine, reference_cos, huge_angle, 1.0},
                      AccuracyCase{"TAN_huge", tangent, reference_tan, huge_angle, 1.0},
                      AccuracyCase{"ATN", arctangent, reference_atan, any_size, 1.0},
                      AccuracyCase{"EXP", exponential, reference_exp, exponent_argument, 1.0},
                      AccuracyCase{"LOG", natural_log, reference_log, positive, 1.0}),
    [](const ::testing::TestParamInfo<AccuracyCase>& info) { return std::string(info.param.name); });

struct Fields {
    uint64_t significand;
    int exponent;  // value = significand * 2^exponent
};

// Splits an x87 extended value: eight bytes of significand with the leading 1 stored, then two
// bytes of sign and exponent. 1.0 gives 2^63 and 16383 - 16383 - 63 = -63. The sign is dropped,
// and the formula holds for normal numbers only, since a denormal's stored exponent of 0 stands
// for 1.
Fields fields_of(long double x) {
    uint64_t significand;
    uint16_t sign_exponent;
    std::memcpy(&significand, &x, 8);
    std::memcpy(&sign_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return Fields{significand, (sign_exponent & 0x7FFF) - 16383 - 63};
}

// r is the correctly rounded root of x when (R - 1/2)^2 < x' < (R + 1/2)^2
// for r = R 2^e and x' = x 2^-2e, that is R^2 - R < x' <= R^2 + R in integers.
TEST(SquareRoot, IsCorrectlyRoundedOverTheWholeRange) {
    using u128 = unsigned __int128;
    std::mt19937_64 rng(7);
    for (int i = 0; i < kSamples; ++i) {
        long double x = std::fabs(spread(rng, -16381, 16383));
        Fields r = fields_of(square_root(x));
        Fields f = fields_of(x);
        // Brings x to the scale of the squared root. For x = 4 the exponents are -61 and -62, so
        // the shift is -61 + 124 = 63 and both sides become 2^126; for x = 2 it is 64.
        int shift = f.exponent - 2 * r.exponent;
        ASSERT_GE(shift, 0);
        // A 64-bit significand shifted by 64 just fits in 128 bits; a larger shift would lose its
        // top bits.
        ASSERT_LE(shift, 64);
        u128 scaled = static_cast<u128>(f.significand) << shift;
        u128 square = static_cast<u128>(r.significand) * r.significand;
        // The exact bounds are R^2 - R + 1/4 and R^2 + R + 1/4. An integer never equals either, so
        // there are no ties, and dropping the quarter makes the lower bound strict and the upper
        // one inclusive.
        ASSERT_TRUE(square - r.significand < scaled && scaled <= square + r.significand)
            << "x = " << static_cast<double>(x);
    }
}

struct SpecialCase {
    const char* name;
    Function function;
    long double argument;
    long double expected;  // NaN: any value that is not a number
};

class MathSpecialValue : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(MathSpecialValue, GivesTheExpectedValue) {
    const SpecialCase& c = GetParam();
    long double result = c.function(c.argument);
    // A NaN compares unequal even to itself, so it needs its own check.
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(result)) << static_cast<double>(result);
    } else {
        EXPECT_EQ(result, c.expected);
        // 0.0 == -0.0 holds, so only the sign bit tells apart rows such as SqrMinusZero and
        // TanZero.
        EXPECT_EQ(std::signbit(result), std::signbit(c.expected));
    }
}

constexpr long double kInf = __builtin_huge_vall();
constexpr long double kNaN = __builtin_nanl("");
constexpr long double kHalfPi = 1.5707963267948966192313216916397514L;

INSTANTIATE_TEST_SUITE_P(
    Table, MathSpecialValue,
    ::testing::Values(
        SpecialCase{"SqrNegative", square_root, -1.0L, kNaN}, SpecialCase{"SqrMinusZero", square_root, -0.0L, -0.0L},
        SpecialCase{"SqrFour", square_root, 4.0L, 2.0L}, SpecialCase{"SqrInfinity", square_root, kInf, kInf},
        SpecialCase{"LogZero", natural_log, 0.0L, -kInf}, SpecialCase{"LogNegative", natural_log, -1.0L, kNaN},
        SpecialCase{"LogOne", natural_log, 1.0L, 0.0L}, SpecialCase{"LogInfinity", natural_log, kInf, kInf},
        SpecialCase{"LogNaN", natural_log, kNaN, kNaN}, SpecialCase{"ExpZero", exponential, 0.0L, 1.0L},
        SpecialCase{"ExpOne", exponential, 1.0L, 2.718281828459045235360287471352662L},
        SpecialCase{"ExpHuge", exponential, 1e5L, kInf}, SpecialCase{"ExpInfinity", exponential, kInf, kInf},
        SpecialCase{"ExpMinusInfinity", exponential, -kInf, 0.0L},
        SpecialCase{"ExpVeryNegative", exponential, -1e5L, 0.0L}, SpecialCase{"ExpNaN", exponential, kNaN, kNaN},
        SpecialCase{"SinInfinity", sine, kInf, kNaN}, SpecialCase{"SinNaN", sine, kNaN, kNaN},
        SpecialCase{"SinMinusZero", sine, -0.0L, -0.0L}, SpecialCase{"CosInfinity", cosine, -kInf, kNaN},
        SpecialCase{"CosZero", cosine, 0.0L, 1.0L}, SpecialCase{"TanInfinity", tangent, kInf, kNaN},
        SpecialCase{"TanZero", tangent, 0.0L, 0.0L}, SpecialCase{"TanMinusZero", tangent, -0.0L, -0.0L}, SpecialCase{"AtnInfinity", arctangent, kInf, kHalfPi},
        SpecialCase{"AtnMinusInfinity", arctangent, -kInf, -kHalfPi},
        SpecialCase{"AtnNaN", arctangent, kNaN, kNaN}, SpecialCase{"IntDown", floor_float, 2.5L, 2.0L},
        SpecialCase{"IntNegative", floor_float, -2.5L, -3.0L}, SpecialCase{"IntWhole", floor_float, -3.0L, -3.0L},
        SpecialCase{"IntMinusFraction", floor_float, -0.25L, -1.0L},
        SpecialCase{"IntMinusZero", floor_float, -0.0L, -0.0L}, SpecialCase{"IntInfinity", floor_float, -kInf, -kInf},
        SpecialCase{"IntNaN", floor_float, kNaN, kNaN}, SpecialCase{"IntHuge", floor_float, 1e30L, 1e30L}),
    [](const ::testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });

// INT leaves the unit's rounding mode as it found it, and no function
// leaves a value on the x87 stack.
TEST(MathUnitState, IsKept) {
    uint16_t control;
    asm volatile("fnstcw %0" : "=m"(control));
    // Bits 10 and 11 select the rounding mode, and 0x0800 means upwards: a control word of 037F
    // becomes 0B7F. Under that mode, rounding -2.5 without switching would give -2 instead of the
    // expected -3.
    uint16_t up = static_cast<uint16_t>((control & ~0x0C00) | 0x0800);
    asm volatile("fldcw %0" ::"m"(up));
    EXPECT_EQ(floor_float(-2.5L), -3.0L);
    uint16_t after;
    asm volatile("fnstcw %0" : "=m"(after));
    EXPECT_EQ(after, up);
    // Put back before the calls below, and for later tests in the same process.
    asm volatile("fldcw %0" ::"m"(control));
    volatile long double sink = sine(1e22L) + cosine(3.0L) + tangent(2.0L) + arctangent(0.5L) + exponential(2.0L) +
                                natural_log(3.0L) + square_root(2.0L);
    (void)sink;
    uint16_t status;
    asm volatile("fnstsw %0" : "=m"(status));
    // Bits 11 to 13 hold the stack top, which is 0 on a freshly initialised, empty unit. One value
    // left behind would move it to 7, giving 0x3800.
    EXPECT_EQ(status & 0x3800, 0) << "x87 stack top moved";
}

}  // namespace
