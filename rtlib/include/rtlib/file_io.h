// Whole-file and stream input and output.
#ifndef RTLIB_FILE_IO_H
#define RTLIB_FILE_IO_H

#include "rtlib/types.h"

#endif
