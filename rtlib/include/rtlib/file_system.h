// File-system queries and directory listing.
#ifndef RTLIB_FILE_SYSTEM_H
#define RTLIB_FILE_SYSTEM_H

#include "rtlib/types.h"

#endif
