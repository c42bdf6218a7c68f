// Arrays of up to five dimensions.
#ifndef RTLIB_ARRAYS_H
#define RTLIB_ARRAYS_H

#include "rtlib/types.h"

#endif
