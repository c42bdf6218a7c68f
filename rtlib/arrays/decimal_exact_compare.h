// Exact comparison of a decimal number with a binary one, for the rare texts
// whose rounding the 128-bit scaling cannot decide.
#ifndef RTLIB_ARRAYS_DECIMAL_EXACT_COMPARE_H
#define RTLIB_ARRAYS_DECIMAL_EXACT_COMPARE_H

#include <stdint.h>

namespace rt {

// The sign (-1, 0, 1) of  w * 10^k  -  m * 2^e  for 1 <= w < 2^64,
// 1 <= m < 2^66 and -4956 <= k <= 4932. Works on exact big integers on the
// stack.
int32_t compare_decimal_with_binary(uint64_t w, int32_t k, unsigned __int128 m, int32_t e);

}  // namespace rt

#endif
