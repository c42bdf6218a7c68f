// DATA, READ and RESTORE, and the text-field routines they share with INPUT.
#ifndef RTLIB_DATA_LIST_H
#define RTLIB_DATA_LIST_H

#include "rtlib/types.h"

#endif
