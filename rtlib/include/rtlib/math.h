// Math functions of the language: square root, trigonometry, exponential,
// logarithm, the floor and the power operator. Arguments and results are
// x87 extended floats; an argument outside a function's domain gives a
// value that is not a number (or an infinity), never a trap.
#ifndef RTLIB_MATH_H
#define RTLIB_MATH_H

#include "rtlib/types.h"

// SQR: the square root, correctly rounded; NaN for negative x, -0 for -0.
RTLIB_API long double square_root(long double x);
// SIN: the sine of x radians, reduced exactly by multiples of pi/2 over the
// whole range; NaN for an infinite x.
RTLIB_API long double sine(long double x);
// COS: the cosine of x radians, reduced as sine reduces; NaN for an infinite x.
RTLIB_API long double cosine(long double x);
// TAN: the tangent of x radians, reduced as sine reduces; NaN for an infinite x.
RTLIB_API long double tangent(long double x);
// ATN: the arctangent in radians, between -pi/2 and pi/2.
RTLIB_API long double arctangent(long double x);
// EXP: e to the power x; infinity above about 11356, 0 below about -11400.
RTLIB_API long double exponential(long double x);
// LOG: the natural logarithm; -infinity for 0, NaN for negative x.
RTLIB_API long double natural_log(long double x);
// INT: the largest integer not above x, whatever the rounding mode; the
// mode is kept. Infinities and NaN stay as they are.
RTLIB_API long double floor_float(long double x);
// x ^ y: 2^(y * log2(x)) by the unit's own steps (fyl2x, f2xm1, fscale).
// x ^ 0 is 1 for every x, NaN included; 0 ^ y is 0 for y above 0 (or NaN)
// and +infinity for y below 0. A negative x takes an integral y, the sign
// following y's parity; with any other y the result is NaN.
RTLIB_API long double float_power(long double x, long double y);

#endif
