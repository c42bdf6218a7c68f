// UCASE$ and LCASE$: ASCII letters only; every other byte stays.
#include "rtlib/text.h"

#include "text/temporary_text.h"

namespace {

StrView mapped(StrView s, char from_first, char from_last) {
    // An empty or negative length returns here, before a temporary is taken.
    if (s.length <= 0) return empty_text;
    StrView result;
    char* out = rt::text::temporary_of_length(s.length, &result);
    for (int32_t i = 0; i < s.length; ++i) {
        char c = s.data[i];
        // Flipping bit 0x20 swaps case both ways: 'a' 0x61 becomes 'A' 0x41 and back. The range
        // test must come first, or '[' would turn into '{'.
        out[i] = (c >= from_first && c <= from_last) ? static_cast<char>(c ^ 0x20) : c;
    }
    return result;
}

}  // namespace

StrView upper_text(StrView s) { return mapped(s, 'a', 'z'); }

StrView lower_text(StrView s) { return mapped(s, 'A', 'Z'); }
