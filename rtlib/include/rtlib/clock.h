// The clock: seconds since the system started, with a microsecond fraction;
// the date and time of day in local time.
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

// DATE$: today's date in local time as "MM-DD-YYYY", in a temporary string.
// The zone: the zone file TZ names (":Europe/Paris", "Europe/Paris" or an
// absolute path, under /usr/share/zoneinfo otherwise), else TZ's POSIX
// rule ("EST5EDT,M3.2.0,M11.1.0"); without TZ, /etc/localtime; UTC when TZ
// is empty or no zone can be read. A zone file is read once, again only
// when TZ changes.
RTLIB_API StrView date_text(void);
// TIME$: the local time of day as "HH:MM:SS" (24 hours), in a temporary
// string; the zone as for date_text.
RTLIB_API StrView time_text(void);

#endif
