// What the keyboard readers ask of standard input itself, apart from what a
// single read or poll reports.
#ifndef RTLIB_TERMINAL_STANDARD_INPUT_H
#define RTLIB_TERMINAL_STANDARD_INPUT_H

namespace rt::term {

// True when standard input can never deliver a byte: it is closed, or open
// for writing only (the write end of a pipe polls as "nothing yet" for ever).
bool standard_input_unusable();

}  // namespace rt::term

#endif
