// The clock: seconds since the system started, with a microsecond fraction.
#ifndef RTLIB_CLOCK_H
#define RTLIB_CLOCK_H

#include "rtlib/types.h"

// One reading of the boot-time clock (suspend included): whole seconds plus
// whole microseconds / 1000000, in extended precision. Both parts come from
// the same reading, so the difference of two readings is the time between
// them. Successive readings are strictly increasing (a reading in the same
// microsecond as the previous one waits for the next microsecond), so an
// elapsed time is never 0 or negative, even after the start was rounded to a
// DOUBLE. Allocates nothing, never fails visibly.
//
// Its forms of use:
//   printed:  float_text(uptime_seconds())
//   elapsed:  double t = uptime_seconds(); ...; t = uptime_seconds() - t;
//             (the start is stored as a DOUBLE, the difference is formed in
//             extended precision and stored as a DOUBLE again)
//   seed:     randomize(uptime_seed())
RTLIB_API long double uptime_seconds(void);

// The seed form: a reading stored as a signed 32-bit integer with the x87's
// current rounding (to nearest, ties to even, as start-up sets it).
RTLIB_API int32_t uptime_seed(void);

#endif
