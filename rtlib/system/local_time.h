// Local time: the zone from TZ (":name" or "name" of a zone file, else a
// POSIX rule), else /etc/localtime, else UTC.
#ifndef RTLIB_SYSTEM_LOCAL_TIME_H
#define RTLIB_SYSTEM_LOCAL_TIME_H

#include <stdint.h>

#include "system/civil_date.h"

namespace rt::clock {

struct LocalTime {
    CivilDate date;
    int32_t hour;
    int32_t minute;
    int32_t second;
};

// The local date and time at the UTC time t (seconds since 1970), in the
// zone TZ names now; a zone file is read again only when TZ changes.
LocalTime local_time_at(int64_t t);

}  // namespace rt::clock

#endif
