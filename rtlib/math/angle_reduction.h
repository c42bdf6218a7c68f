// Reduction of an angle by whole quarter turns, exact enough for every
// finite extended argument (the x87's own reduction keeps only 66 bits of
// pi and loses the result near multiples of pi).
#ifndef RTLIB_MATH_ANGLE_REDUCTION_H
#define RTLIB_MATH_ANGLE_REDUCTION_H

#include <stdint.h>

namespace rt::math {

// x = hi + lo + quadrant * pi/2 (quadrant taken mod 4), |hi + lo| <= pi/4,
// lo within two units in the last place of hi: about 128 bits in all.
struct ReducedAngle {
    long double hi;
    long double lo;
    uint32_t quadrant;
};

// For finite x >= 0.
ReducedAngle reduce_angle(long double x);

}  // namespace rt::math

#endif
