// Random arguments for the math functions' accuracy tests, and the loop
// that finds a function's worst error against a reference.
#ifndef RTLIB_TESTS_MATH_RANDOM_ARGUMENTS_H
#define RTLIB_TESTS_MATH_RANDOM_ARGUMENTS_H

#include <cmath>
#include <cstdint>
#include <random>

namespace math_test {

using Draw = long double (*)(std::mt19937_64&);

inline long double uniform(std::mt19937_64& rng, long double low, long double high) {
    return low + (high - low) * (static_cast<long double>(rng() >> 11) / 9007199254740992.0L);
}

// A random sign, a size spread evenly over the powers of two from 2^low to
// 2^high, and a random 64-bit significand.
inline long double spread(std::mt19937_64& rng, int low, int high) {
    uint64_t significand = rng() | (uint64_t{1} << 63);
    int power = low + static_cast<int>(rng() % static_cast<uint64_t>(high - low + 1));
    long double x = std::ldexp(static_cast<long double>(significand), power - 63);
    return (rng() & 1) != 0 ? -x : x;
}

// The nearest extended value to k * pi/2 for |k * pi/2| up to 1e6, where
// the x87's own argument reduction fails.
inline long double near_half_pi_multiple(std::mt19937_64& rng) {
    long double k = static_cast<long double>(rng() % 1273240);
    return k * 1.5707963267948966192313216916397514L;
}

struct WorstError {
    double ulps = 0;
    long double at = 0;
};

// The largest ulps(function(x), reference(x)) over samples draws.
template <typename Function, typename Reference, typename Ulps>
WorstError worst_error(Function function, Reference reference, Draw draw, Ulps ulps, int samples, uint64_t seed) {
    std::mt19937_64 rng(seed);
    WorstError worst;
    for (int i = 0; i < samples; ++i) {
        long double x = draw(rng);
        double error = ulps(function(x), reference(x));
        if (error > worst.ulps) worst = {error, x};
    }
    return worst;
}

}  // namespace math_test

#endif
