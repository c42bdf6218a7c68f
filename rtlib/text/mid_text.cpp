// MID$ as a function and as the statement that overwrites part of a string.
#include "rtlib/core.h"
#include "rtlib/text.h"

#include "text/temporary_text.h"

namespace {

// The bytes of a text of `length` that MID$(start, count) covers: where
// they begin (0-based) and how many.
struct Span {
    int32_t from;
    int32_t count;
};

Span mid_span(int32_t length, int32_t start, int32_t count) {
    if (start < 1) start = 1;
    if (length <= 0 || count <= 0 || start > length) return Span{0, 0};
    int32_t from = start - 1;
    int32_t rest = length - from;
    return Span{from, count < rest ? count : rest};
}

}  // namespace

StrView mid_text(StrView s, int32_t start, int32_t count) {
    Span span = mid_span(s.length, start, count);
    if (span.count == 0) return empty_text;
    StrView result;
    char* out = rt::text::temporary_of_length(span.count, &result);
    copy_bytes(s.data + span.from, out, static_cast<uint32_t>(span.count));
    return result;
}

void mid_assign(DynString* target, int32_t start, int32_t count, StrView t) {
    Span span = mid_span(target->length, start, count < t.length ? count : t.length);
    const char* src = t.data;
    char* dst = target->data + span.from;
    // t may be the target's own text: copy from whichever end keeps the
    // source bytes unread until they are copied.
    if (dst > src && dst < src + span.count) {
        for (int32_t i = span.count - 1; i >= 0; --i) dst[i] = src[i];
    } else {
        for (int32_t i = 0; i < span.count; ++i) dst[i] = src[i];
    }
}
