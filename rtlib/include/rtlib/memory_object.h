// The MEMORY object.
#ifndef RTLIB_MEMORY_OBJECT_H
#define RTLIB_MEMORY_OBJECT_H

#include "rtlib/types.h"

#endif
