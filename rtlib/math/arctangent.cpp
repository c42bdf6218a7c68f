// ATN: the unit's partial arctangent of x / 1.
#include "rtlib/math.h"

long double arctangent(long double x) {
    long double r;
    asm("fpatan" : "=t"(r) : "0"(1.0L), "u"(x) : "st(1)");
    return r;
}
