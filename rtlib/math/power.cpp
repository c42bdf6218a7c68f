// x ^ y: 2 to the power y * log2(x), by the x87's own steps. A negative x
// takes an integral y, its sign following y's parity; any other y gives a
// value that is not a number.
#include "rtlib/math.h"

#include "core/x87.h"

namespace {

// 2^(y * log2(x)) for x > 0: the exponent split into its whole part, done
// by scaling, and its fraction, done by f2xm1.
long double two_to_y_log2(long double x, long double y) {
    long double result;
    asm("fyl2x\n\t"
        "fld %%st(0)\n\t"
        "frndint\n\t"
        "fxch\n\t"
        "fsub %%st(1), %%st\n\t"
        "f2xm1\n\t"
        "fld1\n\t"
        "faddp\n\t"
        "fscale\n\t"
        "fstp %%st(1)"
        : "=t"(result)
        : "0"(x), "u"(y)
        : "st(1)");
    return result;
}

long double round_to_integer(long double x) {
    asm("frndint" : "+t"(x));
    return x;
}

// 1 / +0 on the unit, which raises its divide-by-zero flag as a division
// in the program would.
long double infinity_from_division() {
    long double zero = 0.0L;
    asm("" : "+t"(zero));  // kept from being folded at compile time
    return 1.0L / zero;
}

}  // namespace

// The comparisons are the quiet ones: a NaN operand raises no flag here.
long double float_power(long double x, long double y) {
    if (y == 0) return 1.0L;  // also for an x that is not a number
    if (x == 0) {
        if (__builtin_isless(y, 0.0L)) return infinity_from_division();
        return 0.0L;  // also for a y that is not a number
    }
    if (__builtin_isgreater(x, 0.0L) || __builtin_isunordered(x, x)) return two_to_y_log2(x, y);
    if (round_to_integer(y) != y) return two_to_y_log2(x, y);  // y not integral (or NaN)
    long double magnitude = two_to_y_log2(-x, y);
    // Past 2^63 the integer store fails and gives INT64_MIN, which is even,
    // as every float that large is.
    return (rt::x87::to_int64(y) & 1) != 0 ? -magnitude : magnitude;
}
