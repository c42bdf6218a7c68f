// The math functions against 113-bit quad precision (libquadmath), a
// reference that shares no x87 instruction with them: the C library's long
// double arctangent, logarithm and the sine's kernel use the same
// instructions as the runtime, so only this comparison measures those.
// Quad functions are slow, so fewer arguments than the long double test.
#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "rtlib/rtlib.h"
#include "unit/math/random_arguments.h"

namespace {

using math_test::Draw;
using math_test::spread;

// Finds each function's worst error over a fixed sequence of random arguments, with the reference
// computed and kept in quad precision. A table row names the function, its quad counterpart and a
// generator; worst_error passes each extended argument to both sides, and double_ulps compares the
// two results without first rounding the reference.
constexpr int kSamples = 100000;

using Function = long double (*)(long double);
using QuadReference = __float128 (*)(__float128);

double double_ulps(long double value, __float128 reference) {
    // Widening is exact, as 113 bits hold all 64 of the extended significand, so errors far below
    // one extended ulp remain visible.
    __float128 v = value;
    if (v == reference) return 0;
    if (std::isnan(value) || std::isinf(value) || isnanq(reference) || isinfq(reference)) return 1e30;
    int exponent;
    frexpq(reference, &exponent);
    return static_cast<double>(fabsq(v - reference) / ldexpq(1.0Q, exponent - 53));
}

long double angle(std::mt19937_64& rng) {
    if (rng() % 2 == 0) return spread(rng, -30, 19);
    // These draws are never negative; negative angles come only from the spread half.
    return math_test::near_half_pi_multiple(rng);
}
long double any_size(std::mt19937_64& rng) { return spread(rng, -16381, 16383); }
long double exponent_argument(std::mt19937_64& rng) {
    // Sizes run from 2^-40 to just under 2^13 = 8192, inside the range where exp neither overflows
    // nor underflows.
    if ((rng() & 1) != 0) return spread(rng, -40, 12);
    return math_test::uniform(rng, -11355.0L, 11356.0L);  // the whole range
}
long double positive(std::mt19937_64& rng) {
    // The offset from 1 is between 2^-60 and just under 1/2 in size, so the sum stays positive and
    // many arguments lie very close to 1, where the logarithm is nearly zero.
    long double x = (rng() & 3) == 0 ? 1.0L + spread(rng, -60, -2) : spread(rng, -16381, 16383);
    return x < 0 ? -x : x;
}

struct QuadCase {
    const char* name;
    Function function;
    QuadReference reference;
    Draw draw;
};

class MathAgainstQuad : public ::testing::TestWithParam<QuadCase> {};

TEST_P(MathAgainstQuad, StaysWithinOneDoubleUlp) {
    const QuadCase& c = GetParam();
    math_test::WorstError worst = math_test::worst_error(c.function, c.reference, c.draw, double_ulps, kSamples, 113);
    // An extended significand has 11 more bits than a double's, so one double ulp is 2^11 = 2048
    // extended ulps; an error of half an extended ulp prints as about 0.00024 double ulps.
    std::printf("[ worst    ] %s: %.4g double ulps (%.3g extended ulps) at %.21Lg\n", c.name, worst.ulps,
                worst.ulps * 2048, worst.at);
    EXPECT_LE(worst.ulps, 1.0);
}

__float128 quad_sin(__float128 x) { return sinq(x); }
__float128 quad_cos(__float128 x) { return cosq(x); }
__float128 quad_tan(__float128 x) { return tanq(x); }
__float128 quad_atan(__float128 x) { return atanq(x); }
__float128 quad_exp(__float128 x) { return expq(x); }
__float128 quad_log(__float128 x) { return logq(x); }

INSTANTIATE_TEST_SUITE_P(Functions, MathAgainstQuad,
                         ::testing::Values(QuadCase{"SIN", sine, quad_sin, angle},
                                           QuadCase{"COS", cosine, quad_cos, angle},
                                           QuadCase{"TAN", tangent, quad_tan, angle},
                                           QuadCase{"ATN", arctangent, quad_atan, any_size},
                                           QuadCase{"EXP", exponential, quad_exp, exponent_argument},
                                           QuadCase{"LOG", natural_log, quad_log, positive}),
                         [](const ::testing::TestParamInfo<QuadCase>& info) { return std::string(info.param.name); });

}  // namespace
