// Records with fixed-length string fields.
#ifndef RTLIB_RECORDS_H
#define RTLIB_RECORDS_H

#include "rtlib/types.h"

#endif
