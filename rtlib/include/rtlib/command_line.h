// Command line and environment.
#ifndef RTLIB_COMMAND_LINE_H
#define RTLIB_COMMAND_LINE_H

#include "rtlib/types.h"

// App.ExeName: the program's name, fixed when the program is built. A
// program defines it; without a definition it is the empty text.
RTLIB_API const char program_name[];

// Argument n as given to the process (0 is the path it was started by), not
// copied; the empty text when n is negative or not below arg_count.
RTLIB_API StrView command_arg(int32_t n);

// The program name with its length.
RTLIB_API StrView exe_name(void);

// Environ$: the value of the first NAME=value entry whose name equals name
// exactly (case-sensitive), in a temporary string; empty when none matches.
RTLIB_API StrView env_lookup(StrView name);

// Sets a variable for the rest of the run. text is NAME=value or NAME, a
// blank and the value; NAME alone sets the empty value. An existing entry is
// replaced in its slot, a new one appended to the runtime's own growing copy
// of the environment. The caller's text is not changed.
RTLIB_API void env_set(StrView text);

#endif
