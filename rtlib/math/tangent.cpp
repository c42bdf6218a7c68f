// TAN: the exact quarter-turn reduction, then the unit's tangent of the
// small rest; odd quadrants give minus the cotangent.
#include "rtlib/math.h"

#include "math/angle_reduction.h"
#include "math/extended_bits.h"
#include "math/x87_functions.h"

long double tangent(long double x) {
    if (rt::math::not_finite(x)) return x - x;
    if (x == 0) return x;  // keeps the sign of -0
    long double magnitude = x < 0 ? -x : x;
    rt::math::ReducedAngle a = rt::math::reduce_angle(magnitude);
    long double t = rt::math::tangent_small(a.hi);
    t += (1.0L + t * t) * a.lo;
    if ((a.quadrant & 1) != 0) t = -1.0L / t;
    return x < 0 ? -t : t;
}
