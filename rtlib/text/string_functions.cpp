// LEFT$, RIGHT$, LTRIM$, RTRIM$, TRIM$ and runs of one character; each result is a
// temporary string.
#include "rtlib/core.h"
#include "rtlib/text.h"

#include "core/string_sizes.h"

namespace {

// Builds each non-empty result in a temporary string from temp_string. Left and right clamp the
// count and share one copying helper, while the fill and the trims write the bytes, the closing
// NUL, cursor and length themselves. Trimming both ends chains the two trims.
bool is_blank_or_tab(char c) { return c == ' ' || c == '\t'; }

StrView copy_to_temporary(const char* src, int32_t count) {
    DynString* t = temp_string();
    string_alloc(t, count);
    return string_append(src, t, count);
}

}  // namespace

StrView string_of_char(const char* c, int32_t n) {
    if (n <= 0) return empty_text;
    DynString* t = temp_string();
    // Added in 64 bits, since n + 1 would overflow at the largest int32_t.
    rt::strings::prepare(t, int64_t{n} + 1);
    fill_bytes(t->data, static_cast<uint32_t>(n), *c);
    t->data[n] = '\0';
    t->cursor = t->length = n;
    return StrView{t->data, n};
}

StrView left_text(int32_t n, StrView s) {
    int32_t count = s.length <= n ? s.length : n;
    // Negative when either n or the length is; zero still goes through the copy.
    if (count < 0) return empty_text;
    return copy_to_temporary(s.data, count);
}

StrView right_text(int32_t n, StrView s) {
    if (n < 0) return empty_text;  // before n takes part in any arithmetic
    const char* start = s.data;
    int32_t count = s.length;
    if (s.length > n) {
        // For "ABCDE" and n = 2 this starts at byte 3 and copies "DE".
        start = s.data + s.length - n;
        count = n;
    }
    // Since n is not negative here, only a negative length gets this far.
    if (count < 0) return empty_text;
    return copy_to_temporary(start, count);
}

StrView trim_left(StrView s) {
    DynString* t = temp_string();
    string_alloc(t, s.length);
    int32_t from = 0;
    while (from < s.length && is_blank_or_tab(s.data[from])) ++from;
    int32_t count = 0;
    // The copy also stops at a NUL inside the text.
    while (from + count < s.length && s.data[from + count] != '\0') {
        t->data[count] = s.data[from + count];
        ++count;
    }
    t->data[count] = '\0';
    t->cursor = t->length = count;
    return StrView{t->data, count};
}

StrView trim_right(StrView s) {
    DynString* t = temp_string();
    string_alloc(t, s.length);
    // A negative length counts as 0, which keeps the unsigned cast and the NUL's index in range.
    int32_t count = s.length > 0 ? s.length : 0;
    while (count > 0 && is_blank_or_tab(s.data[count - 1])) --count;
    copy_bytes(s.data, t->data, static_cast<uint32_t>(count));
    t->data[count] = '\0';
    t->cursor = t->length = count;
    return StrView{t->data, count};
}

// The left trim runs last, so its stop at an inner NUL applies here too.
StrView trim_both(StrView s) { return trim_left(trim_right(s)); }
