// SLEEP and the truncation it relies on.
#include "rtlib/core.h"

#include "core/sleep_request.h"
#include "core/syscall.h"
#include "core/x87.h"

long double truncate_float(long double x) {
    uint16_t saved = rt::x87::control_word();
    rt::x87::set_control_word(static_cast<uint16_t>(saved | 0x0C00));
    asm("frndint" : "+t"(x));
    rt::x87::set_control_word(saved);
    return x;
}

rt::sys::Timespec rt::sleep_request(long double x) {
    long double whole = truncate_float(x);
    int32_t seconds = rt::x87::to_int32(whole);
    int32_t nanoseconds = rt::x87::to_int32((x - whole) * 1000000000.0L);
    // A fraction within half a nanosecond of a whole second rounds up to
    // 10^9, which the kernel refuses; carry it into the seconds instead.
    if (nanoseconds == 1000000000 && seconds != INT32_MIN && seconds != INT32_MAX) {
        seconds += 1;
        nanoseconds = 0;
    }
    return rt::sys::Timespec{seconds, nanoseconds};
}

void sleep_seconds(long double x) {
    // An invalid request (negative, NaN, too long) makes the kernel return
    // at once, which is what SLEEP does with such durations.
    rt::sys::Timespec request = rt::sleep_request(x);
    rt::sys::nanosleep(&request);
}
