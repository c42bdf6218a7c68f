// SQR: one x87 instruction, correctly rounded in extended precision.
#include "rtlib/math.h"

long double square_root(long double x) {
    asm("fsqrt" : "+t"(x));
    return x;
}
