// number_to_text: the text of a number of any NumKind in a temporary
// string, and the decimal texts of 32-bit integers.
#include "rtlib/core.h"
#include "rtlib/text.h"

namespace {

constexpr int32_t kDefaultStringSize = 59;

// Removes trailing "0"s of a fixed-form text with a decimal point, never
// its first character; a "." left at the end goes too.
void trim_fraction_zeros(char* text) {
    uint32_t length = nul_length(text);
    bool has_point = false;
    for (uint32_t i = 0; i < length; ++i) has_point |= text[i] == '.';
    if (!has_point) return;
    while (length > 1 && text[length - 1] == '0') text[--length] = '\0';
    if (length > 1 && text[length - 1] == '.') text[--length] = '\0';
}

}  // namespace

void unsigned_to_text(uint32_t value, char* out) {
    char digits[10];
    int32_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) *out++ = digits[--count];
    *out = '\0';
}

void signed_to_text(int32_t value, char* out) {
    uint32_t magnitude = static_cast<uint32_t>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0u - magnitude;  // also right for -2147483648
    }
    unsigned_to_text(magnitude, out);
}

StrView number_to_text(int32_t kind, int32_t int_value, long double float_value) {
    DynString* t = temp_string();
    string_alloc(t, kDefaultStringSize);
    fill_bytes(t->data, static_cast<uint32_t>(t->capacity), 0);
    switch (kind) {
        case NUM_UNSIGNED:
            unsigned_to_text(static_cast<uint32_t>(int_value), t->data);
            break;
        case NUM_SIGNED:
            signed_to_text(int_value, t->data);
            break;
        case NUM_FLOAT:
            if (float_to_text(float_value, t->data) == 0) trim_fraction_zeros(t->data);
            break;
        default:
            break;
    }
    t->length = t->cursor = static_cast<int32_t>(nul_length(t->data));
    return StrView{t->data, t->length};
}

StrView unsigned_text(uint32_t value) {
    return number_to_text(NUM_UNSIGNED, static_cast<int32_t>(value), 0.0L);
}

StrView signed_text(int32_t value) { return number_to_text(NUM_SIGNED, value, 0.0L); }

StrView float_text(long double value) { return number_to_text(NUM_FLOAT, 0, value); }
