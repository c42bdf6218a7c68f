// What the keyboard readers ask of standard input itself, apart from what a
// single read or poll reports.
#ifndef RTLIB_TERMINAL_STANDARD_INPUT_H
#define RTLIB_TERMINAL_STANDARD_INPUT_H

#include "rtlib/types.h"

namespace rt::term {

// True when standard input can never deliver a byte: it is closed, or open
// for writing only (the write end of a pipe polls as "nothing yet" for ever).
bool standard_input_unusable();

// Whether fd has an offset that can be put back (a file, not a pipe,
// socket or terminal).
bool can_seek(int fd);

// One line of fd as read_input_line takes it; seekable as can_seek says.
int32_t read_line(int fd, DynString* line, bool seekable);

}  // namespace rt::term

#endif
