// Powers of ten for the text-to-number conversion, correctly rounded to the
// 64-bit significand of an x87 extended float.
#ifndef RTLIB_ARRAYS_TEXT_POWER_OF_TEN_H
#define RTLIB_ARRAYS_TEXT_POWER_OF_TEN_H

#include <stdint.h>

namespace rt {

// 10^k = significand x 2^exponent, the significand's top bit set, rounded
// to nearest (ties to even). Exact for 0 <= k <= 27. Valid for |k| < 8192,
// also where 10^k lies outside the range of an extended float.
struct PowerOfTen {
    uint64_t significand;
    int32_t exponent;
};

PowerOfTen power_of_ten(int32_t k);

}  // namespace rt

#endif
