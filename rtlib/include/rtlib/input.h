// Line input (INPUT) and GET$.
#ifndef RTLIB_INPUT_H
#define RTLIB_INPUT_H

#include "rtlib/types.h"

#endif
