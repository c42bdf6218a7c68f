// The extended float nearest to a decimal number w * 10^k.
#ifndef RTLIB_ARRAYS_DECIMAL_TO_EXTENDED_H
#define RTLIB_ARRAYS_DECIMAL_TO_EXTENDED_H

#include <stdint.h>

namespace rt {

// The fields of a non-negative extended float: biased exponent 0 for the
// denormals, 0x7FFF (with the significand 2^63) for infinity.
struct ExtendedFields {
    uint64_t significand;
    uint16_t biased_exponent;
};

inline constexpr uint16_t kInfinityExponent = 0x7FFF;

// w * 10^k rounded to nearest, ties to even, for 1 <= w < 10^18 and
// -4949 <= k <= 4932 (every text of the grammar).
ExtendedFields decimal_to_extended(uint64_t w, int32_t k);

}  // namespace rt

#endif
