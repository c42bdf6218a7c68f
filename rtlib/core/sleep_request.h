// The nanosleep request that SLEEP makes for a duration in seconds.
#ifndef RTLIB_CORE_SLEEP_REQUEST_H
#define RTLIB_CORE_SLEEP_REQUEST_H

#include "core/syscall.h"

namespace rt {

// Whole seconds truncated toward zero (INT32_MIN for NaN and values out of
// the 32-bit range), and the fraction in nanoseconds rounded to nearest.
rt::sys::Timespec sleep_request(long double seconds);

}  // namespace rt

#endif
