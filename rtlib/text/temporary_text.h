// A temporary string made ready for a text of a known length.
#ifndef RTLIB_TEXT_TEMPORARY_TEXT_H
#define RTLIB_TEXT_TEMPORARY_TEXT_H

#include "rtlib/core.h"

#include "core/string_sizes.h"

namespace rt::text {

// The next temporary, with room for count bytes and a NUL, holding a text
// of count bytes (NUL-ended) whose bytes the caller writes.
inline char* temporary_of_length(int32_t count, StrView* result) {
    DynString* t = temp_string();
    rt::strings::prepare(t, int64_t{count} + 1);
    t->data[count] = '\0';
    t->cursor = t->length = count;
    *result = StrView{t->data, count};
    return t->data;
}

}  // namespace rt::text

#endif
