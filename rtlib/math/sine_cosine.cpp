// SIN and COS: the exact quarter-turn reduction, then the unit's own sine
// and cosine on the small rest with a first-order correction for its low
// part.
#include "rtlib/math.h"

#include "math/angle_reduction.h"
#include "math/extended_bits.h"
#include "math/x87_functions.h"

namespace {

// Sine (which = 0) or cosine (which = 1) of |x|.
long double sine_or_cosine(long double magnitude, uint32_t which) {
    rt::math::ReducedAngle a = rt::math::reduce_angle(magnitude);
    long double s;
    long double c;
    rt::math::sine_cosine_small(a.hi, &s, &c);
    long double sine_r = s + c * a.lo;
    long double cosine_r = c - s * a.lo;
    switch ((a.quadrant + which) & 3) {
        case 0: return sine_r;
        case 1: return cosine_r;
        case 2: return -sine_r;
        default: return -cosine_r;
    }
}

}  // namespace

long double sine(long double x) {
    if (rt::math::not_finite(x)) return x - x;
    if (x == 0) return x;  // keeps the sign of -0
    if (x < 0) return -sine_or_cosine(-x, 0);
    return sine_or_cosine(x, 0);
}

long double cosine(long double x) {
    if (rt::math::not_finite(x)) return x - x;
    return sine_or_cosine(x < 0 ? -x : x, 1);
}
