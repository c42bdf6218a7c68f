// The n-th field of a text split at a delimiter: the exact bytes between two
// delimiters, nothing trimmed or interpreted.
#include "rtlib/data_list.h"
#include "rtlib/text.h"

StrView text_field(int32_t n, StrView delimiter, StrView text) {
    if (text.length <= 0) return empty_text;
    int32_t start = 0;  // byte offset where the current field begins
    int32_t k = n;
    int32_t end;
    for (;;) {
        int32_t found = text_find(delimiter, text, start + 1);
        if (found != 0 && k > 1) {
            k -= 1;
            start = found - 1 + delimiter.length;
            continue;
        }
        if (found != 0) {
            // A field number below 1 also ends here: it takes the first
            // field when the text holds a delimiter.
            end = found - 1;
        } else if (k == 1) {
            end = text.length;
        } else {
            return empty_text;  // fewer than n fields
        }
        break;
    }
    if (end <= start) return empty_text;
    // The field's bytes, copied into a temporary string.
    return left_text(end - start, StrView{text.data + start, end - start});
}
