// The whole public interface of the Quelbrix run-time library.
#ifndef RTLIB_RTLIB_H
#define RTLIB_RTLIB_H

#include "rtlib/types.h"
#include "rtlib/core.h"
#include "rtlib/text.h"
#include "rtlib/terminal.h"

#endif
