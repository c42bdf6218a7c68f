// Clock, uptime and timing.
#ifndef RTLIB_CLOCK_H
#define RTLIB_CLOCK_H

#include "rtlib/types.h"

#endif
