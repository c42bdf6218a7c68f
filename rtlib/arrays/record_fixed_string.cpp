// Fixed-length string fields of records: a text and a NUL within N bytes.
#include "rtlib/core.h"
#include "rtlib/records.h"

void fixed_string_assign(StrView text, char* field, uint32_t width) {
    uint32_t length = text.length > 0 ? static_cast<uint32_t>(text.length) : 0;
    if (length >= width) {
        copy_bytes(text.data, field, width);
        return;
    }
    // The view need not end in NUL, so the NUL is stored rather than copied.
    copy_bytes(text.data, field, length);
    field[length] = '\0';
}

StrView fixed_string_text(const char* field, uint32_t width) {
    uint32_t length = 0;
    while (length < width && field[length] != '\0') ++length;
    return StrView{field, static_cast<int32_t>(length)};
}
