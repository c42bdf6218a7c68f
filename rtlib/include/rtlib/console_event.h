// The CONSOLE keyboard-event object.
#ifndef RTLIB_CONSOLE_EVENT_H
#define RTLIB_CONSOLE_EVENT_H

#include "rtlib/types.h"

#endif
