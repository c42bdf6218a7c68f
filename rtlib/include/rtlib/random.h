// Random numbers and the buffer scrambler.
#ifndef RTLIB_RANDOM_H
#define RTLIB_RANDOM_H

#include "rtlib/types.h"

#endif
