// Scaling a finite extended float to the 16-digit integer its text shows.
#ifndef RTLIB_TEXT_FLOAT_SCALE_H
#define RTLIB_TEXT_FLOAT_SCALE_H

#include <stdint.h>

namespace rt::text {

// |x| = mantissa * 2^(biased_exponent - 16446), or mantissa * 2^-16445 for
// biased exponent 0 (denormals).
//
// exponent: k = floor(log10 |x|) for |x| >= 1, and -1 for every |x| < 1.
// digits:   |x| * 10^p rounded to the nearest integer, ties to even, with
//           p = 15 - k for k >= 0 and p = 15 for |x| < 1; at most 10^16
//           (10^16 means the rounding carried into a new digit).
struct ScaledDecimal {
    uint64_t digits;
    int32_t exponent;
};

// The mantissa must be non-zero, and its top bit set unless the biased
// exponent is 0.
ScaledDecimal scale_to_16_digits(uint64_t mantissa, int32_t biased_exponent);

}  // namespace rt::text

#endif
