// The fields of an x87 extended float, for building and taking apart values.
#ifndef RTLIB_MATH_EXTENDED_BITS_H
#define RTLIB_MATH_EXTENDED_BITS_H

#include <stdint.h>

namespace rt::math {

union ExtendedBits {
    long double value;
    struct {
        uint64_t significand;
        uint16_t sign_exponent;
    } bits;
};

inline constexpr int32_t kExponentBias = 16383;

// significand * 2^power for a non-zero significand, as a normal extended
// float (the caller keeps the power in range).
inline long double scaled_integer(uint64_t significand, int32_t power) {
    int32_t shift = __builtin_clzll(significand);
    ExtendedBits e{};
    e.bits.significand = significand << shift;
    e.bits.sign_exponent = static_cast<uint16_t>(power - shift + 63 + kExponentBias);
    return e.value;
}

// True for an infinity or a value that is not a number.
inline bool not_finite(long double x) {
    ExtendedBits e{};
    e.value = x;
    return (e.bits.sign_exponent & 0x7FFF) == 0x7FFF;
}

}  // namespace rt::math

#endif
