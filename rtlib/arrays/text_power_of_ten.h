// Powers of ten for the text-to-number conversion: 10^(28a) with a 128-bit
// significand, enough to scale every text the grammar accepts.
#ifndef RTLIB_ARRAYS_TEXT_POWER_OF_TEN_H
#define RTLIB_ARRAYS_TEXT_POWER_OF_TEN_H

#include <stdint.h>

namespace rt {

// 10^k = 10^(28a) * 5^r * 2^r with 0 <= r < 28: 5^r is exact in 64 bits.
inline constexpr int32_t kPowerGroupDigits = 28;
inline constexpr int32_t kSmallestPowerGroup = -177;  // 10^-4956, below the smallest text
inline constexpr int32_t kLargestPowerGroup = 176;    // 10^4928

// 10^(28a) ~= (high * 2^64 + low) * 2^exponent, high's top bit set, within
// one unit of the last place (exact for a = 0 and a = 1).
struct WidePowerOfTen {
    uint64_t high;
    uint64_t low;
    int32_t exponent;
};

// kSmallestPowerGroup <= a <= kLargestPowerGroup.
const WidePowerOfTen& power_of_ten_group(int32_t a);

// 5^r for 0 <= r < 28.
uint64_t power_of_five(int32_t r);

}  // namespace rt

#endif
