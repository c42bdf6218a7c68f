// Sizes of string buffers computed in 64 bits: a text near 2^31 bytes must
// end the program with "Insufficient memory", never wrap into a small buffer
// that is then written past.
#ifndef RTLIB_CORE_STRING_SIZES_H
#define RTLIB_CORE_STRING_SIZES_H

#include "rtlib/types.h"

namespace rt::strings {

// string_alloc for a size that may not fit 32 bits (n + 1 for a NUL, say);
// a negative n counts as 0.
void prepare(DynString* s, int64_t n);

}  // namespace rt::strings

#endif
