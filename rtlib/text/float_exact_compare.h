// Exact comparison of an extended float with a decimal number, for the rare
// values whose rounding the fast 128-bit scaling cannot decide.
#ifndef RTLIB_TEXT_FLOAT_EXACT_COMPARE_H
#define RTLIB_TEXT_FLOAT_EXACT_COMPARE_H

#include <stdint.h>

namespace rt::text {

// The sign (-1, 0, 1) of  mantissa * 2^binary_exponent  -  c * 10^j / 2^halves
// for a mantissa with its top bit set, 1 <= c < 2^56, 0 <= j <= 4933 and
// halves 0 or 1. Works on exact big integers on the stack.
int32_t compare_with_decimal(uint64_t mantissa, int32_t binary_exponent, uint64_t c, int32_t j,
                             int32_t halves);

}  // namespace rt::text

#endif
