// INT: rounding toward minus infinity for one instruction.
#include "rtlib/math.h"

#include "core/x87.h"

long double floor_float(long double x) {
    uint16_t saved = rt::x87::control_word();
    rt::x87::set_control_word(static_cast<uint16_t>((saved & ~0x0C00) | 0x0400));
    asm("frndint" : "+t"(x));
    rt::x87::set_control_word(saved);
    return x;
}
