// Line input (INPUT) and GET$.
#ifndef RTLIB_INPUT_H
#define RTLIB_INPUT_H

#include "rtlib/types.h"

// INPUT's read: one line from standard input into buffer. At a terminal,
// under the terminal's own editing and echo: one read of at most 128 bytes;
// the last byte delivered is dropped; the rest of a longer line is
// discarded. A failed or empty read leaves the empty text. When standard
// input is not a terminal: read_input_line.
RTLIB_API void line_input(DynString* buffer);

// One line from standard input when it is not a terminal (a file or pipe):
// its bytes up to the next line feed, however many, into line (emptied
// first), without the line feed and a carriage return before it. Nothing
// past the line feed is taken from standard input, so the next read of any
// kind starts at the next line. Returns 1 when a line came (the last one
// may lack its line feed), 0 at the end of the input or when reads fail.
RTLIB_API int32_t read_input_line(DynString* line);

// GET$(n): exactly n bytes from the keyboard, raw and without echo, in a
// temporary string. Returns fewer only when a read fails or no key can
// ever come (see key_input_ended); n <= 0 gives the empty text.
RTLIB_API StrView get_chars(int32_t n);

// Asked after a read of standard input delivered nothing: non-zero when no
// key can ever arrive, because standard input is closed or open for writing
// only, is not a terminal (a file or pipe that answers a read with nothing
// has reached its end) or is a terminal that has hung up.
RTLIB_API int32_t key_input_ended(void);

#endif
