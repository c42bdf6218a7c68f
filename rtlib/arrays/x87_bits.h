// An extended float from its bits, and the x87 flag that fails a text's
// conversion to a number.
#ifndef RTLIB_ARRAYS_X87_BITS_H
#define RTLIB_ARRAYS_X87_BITS_H

#include "arrays/decimal_text.h"

namespace rt {

inline long double extended_from_bits(ExtendedBits bits) {
    union {
        long double value;
        struct {
            uint64_t significand;
            uint16_t sign_exponent;
        } bits;
    } u{};
    u.bits.significand = bits.significand;
    u.bits.sign_exponent = bits.sign_exponent;
    return u.value;
}

inline bool invalid_operation_flagged() {
    uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status));
    return (status & 1) != 0;
}

}  // namespace rt

#endif
