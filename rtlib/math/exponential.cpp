// EXP: x = n ln2 + r with ln2 in two parts (n times the first is exact),
// then 2^(r / ln2) from the unit's 2^y - 1, scaled by 2^n.
#include "rtlib/math.h"

#include "math/extended_bits.h"
#include "math/x87_functions.h"

namespace {

constexpr long double kLog2E = 0xB8AA3B295C17F0BCP-63L;
constexpr long double kLn2High = 0xB17217F7D1CF0000P-64L;  // 48 bits
constexpr long double kLn2Low = 0xF35793C7673007E6P-113L;
// Beyond these, the result is infinite or 0 in extended precision.
constexpr long double kOverflowAbove = 11357.0L;
constexpr long double kZeroBelow = -11400.0L;

}  // namespace

long double exponential(long double x) {
    if (rt::math::not_finite(x)) return x < 0 ? 0.0L : x;  // NaN and +inf stay
    if (x > kOverflowAbove) return __builtin_huge_vall();
    if (x < kZeroBelow) return 0.0L;
    long double n = rt::math::round_integer(x * kLog2E);
    long double r = (x - n * kLn2High) - n * kLn2Low;
    long double y = r * kLog2E;
    asm("f2xm1" : "+t"(y));
    long double result = y + 1.0L;
    asm("fscale" : "+t"(result) : "u"(n));
    return result;
}
