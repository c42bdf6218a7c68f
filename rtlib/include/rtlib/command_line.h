// Command line and environment.
#ifndef RTLIB_COMMAND_LINE_H
#define RTLIB_COMMAND_LINE_H

#include "rtlib/types.h"

#endif
