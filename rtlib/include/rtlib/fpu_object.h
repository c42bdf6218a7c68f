// The FPU object: the processor's own x87 unit.
#ifndef RTLIB_FPU_OBJECT_H
#define RTLIB_FPU_OBJECT_H

#include "rtlib/types.h"

#endif
