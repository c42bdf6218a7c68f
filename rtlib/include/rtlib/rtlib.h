// The whole public interface of the Quelbrix run-time library, one header
// per area.
#ifndef RTLIB_RTLIB_H
#define RTLIB_RTLIB_H

#include "rtlib/types.h"

// Runtime core: start-up, PAUSE, runtime errors, block heap, strings.
#include "rtlib/core.h"
// Text and numbers: number to text, console output, string functions.
#include "rtlib/text.h"
#include "rtlib/print_using.h"
// Math functions.
#include "rtlib/math.h"
// Terminal and keyboard.
#include "rtlib/terminal.h"
#include "rtlib/input.h"
#include "rtlib/console_event.h"
// System services.
#include "rtlib/command_line.h"
#include "rtlib/file_system.h"
#include "rtlib/clock.h"
#include "rtlib/file_io.h"
// Arrays, DATA and records.
#include "rtlib/arrays.h"
#include "rtlib/data_list.h"
#include "rtlib/records.h"
// Objects and random numbers.
#include "rtlib/memory_object.h"
#include "rtlib/fpu_object.h"
#include "rtlib/random.h"

#endif
