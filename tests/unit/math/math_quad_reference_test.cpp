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

namespace {

constexpr int kSamples = 100000;

using Function = long double (*)(long double);
using QuadReference = __float128 (*)(__float128);
using Draw = long double (*)(std::mt19937_64&);

double double_ulps(long double value, __float128 reference) {
    __float128 v = value;
    if (v == reference) return 0;
    if (std::isnan(value) || std::isinf(value) || isnanq(reference) || isinfq(reference)) return 1e30;
    int exponent;
    frexpq(reference, &exponent);
    return static_cast<double>(fabsq(v - reference) / ldexpq(1.0Q, exponent - 53));
}

long double spread(std::mt19937_64& rng, int low, int high) {
    uint64_t significand = rng() | (uint64_t{1} << 63);
    int power = low + static_cast<int>(rng() % static_cast<uint64_t>(high - low + 1));
    long double x = std::ldexp(static_cast<long double>(significand), power - 63);
    return (rng() & 1) != 0 ? -x : x;
}

long double angle(std::mt19937_64& rng) {
    if (rng() % 2 == 0) return spread(rng, -30, 19);
    long double k = static_cast<long double>(rng() % 1273240);
    return k * 1.5707963267948966192313216916397514L;  // the nearest to a multiple of pi/2
}
long double any_size(std::mt19937_64& rng) { return spread(rng, -16381, 16383); }
long double exponent_argument(std::mt19937_64& rng) {
    if ((rng() & 1) != 0) return spread(rng, -40, 12);
    return static_cast<long double>(rng() >> 11) / 9007199254740992.0L * 22711 - 11355;  // the whole range
}
long double positive(std::mt19937_64& rng) {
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
    std::mt19937_64 rng(113);
    double worst = 0;
    long double worst_at = 0;
    for (int i = 0; i < kSamples; ++i) {
        long double x = c.draw(rng);
        double error = double_ulps(c.function(x), c.reference(x));
        if (error > worst) worst = error, worst_at = x;
    }
    std::printf("[ worst    ] %s: %.4g double ulps (%.3g extended ulps) at %.21Lg\n", c.name, worst, worst * 2048,
                worst_at);
    EXPECT_LE(worst, 1.0);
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
