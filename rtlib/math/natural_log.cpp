// LOG: ln2 * log2(x) on the unit; near 1 through log2(1 + u), so that the
// small result keeps its precision.
#include "rtlib/math.h"

#include "math/x87_functions.h"

namespace {

constexpr long double kNearOne = 0.29L;  // below 1 - sqrt(2)/2, as fyl2xp1 needs

}  // namespace

long double natural_log(long double x) {
    long double u = x - 1.0L;  // exact for x in [0.5, 2]
    if (u > -kNearOne && u < kNearOne) return rt::math::y_log2_1p(rt::math::ln2(), u);
    return rt::math::y_log2_x(rt::math::ln2(), x);
}
