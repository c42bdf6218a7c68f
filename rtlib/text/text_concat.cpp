// String +: the two texts joined in the next temporary string.
#include "rtlib/core.h"
#include "rtlib/text.h"

StrView concat_text(StrView a, StrView b) {
    DynString* joined = temp_string();
    // The room is a hint: a sum past 32 bits wraps (a negative room counts
    // as none), and string_append grows the string for what it writes.
    string_alloc(joined, static_cast<int32_t>(static_cast<uint32_t>(a.length) + static_cast<uint32_t>(b.length)));
    string_append(a.data, joined, a.length);
    return string_append(b.data, joined, b.length);
}
