// The x87 instructions the math functions build on, one inline each.
#ifndef RTLIB_MATH_X87_FUNCTIONS_H
#define RTLIB_MATH_X87_FUNCTIONS_H

namespace rt::math {

// Sine and cosine of r, |r| <= pi/4 (where the unit does no reduction).
inline void sine_cosine_small(long double r, long double* s, long double* c) {
    asm("fsincos" : "=t"(*c), "=u"(*s) : "0"(r));
}

// Tangent of r, |r| <= pi/4.
inline long double tangent_small(long double r) {
    long double one;
    long double t;
    asm("fptan" : "=t"(one), "=u"(t) : "0"(r));
    return t;
}

// y * log2(x).
inline long double y_log2_x(long double y, long double x) {
    long double r;
    asm("fyl2x" : "=t"(r) : "0"(x), "u"(y) : "st(1)");
    return r;
}

// y * log2(1 + u), |u| < 1 - sqrt(2)/2.
inline long double y_log2_1p(long double y, long double u) {
    long double r;
    asm("fyl2xp1" : "=t"(r) : "0"(u), "u"(y) : "st(1)");
    return r;
}

// ln 2, as the unit holds it.
inline long double ln2() {
    long double r;
    asm("fldln2" : "=t"(r));
    return r;
}

// x rounded to an integer in the current rounding mode.
inline long double round_integer(long double x) {
    asm("frndint" : "+t"(x));
    return x;
}

}  // namespace rt::math

#endif
