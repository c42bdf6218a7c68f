// Small x87 helpers shared by the runtime's float code.
#ifndef RTLIB_CORE_X87_H
#define RTLIB_CORE_X87_H

#include <stdint.h>

namespace rt::x87 {

inline uint16_t control_word() {
    uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

inline void set_control_word(uint16_t cw) {
    asm volatile("fldcw %0" ::"m"(cw));
}

inline uint16_t status_word() {
    uint16_t sw;
    asm volatile("fnstsw %0" : "=m"(sw));
    return sw;
}

// Stores x as a signed 32-bit integer under the current rounding mode, as
// the x87 does: out-of-range values and NaN give INT32_MIN.
inline int32_t to_int32(long double x) {
    int32_t result;
    asm volatile("fistpl %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

// Stores x as a signed 64-bit integer under the current rounding mode:
// out-of-range values and NaN give INT64_MIN.
inline int64_t to_int64(long double x) {
    int64_t result;
    asm volatile("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

}  // namespace rt::x87

#endif
