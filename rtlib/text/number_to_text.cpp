// number_to_text: the text of a number of any NumKind in a temporary
// string, and the decimal texts of 32-bit integers.
#include "rtlib/core.h"
#include "rtlib/text.h"
#include "text/float_text_writer.h"

namespace {

constexpr int32_t kDefaultStringSize = 59;

// Trims a fixed-form text with decimals: removes the "0"s ending it, and
// the "." when no decimal is left. The run of zeros stops at the "." at the
// latest, so it never reaches the first character. The removed characters
// (at most 16) become NULs again. Returns the new length.
int32_t trim_fraction_zeros(char* text, const rt::text::FloatTextShape& shape) {
    int32_t removed = shape.trailing_zeros;
    if (removed == shape.decimals) ++removed;  // the "." goes too
    uint64_t nothing = 0;
    char* end = text + shape.length - removed;
    __builtin_memcpy(end, &nothing, 8);
    __builtin_memcpy(end + 8, &nothing, 8);
    return shape.length - removed;
}

// Decimal digits of value, most significant first; returns the count.
int32_t write_unsigned(uint32_t value, char* out) {
    char digits[10];
    int32_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int32_t i = 0; i < count; ++i) out[i] = digits[count - 1 - i];
    out[count] = '\0';
    return count;
}

int32_t write_signed(int32_t value, char* out) {
    if (value >= 0) return write_unsigned(static_cast<uint32_t>(value), out);
    out[0] = '-';
    // The magnitude as unsigned, also right for -2147483648.
    return 1 + write_unsigned(0u - static_cast<uint32_t>(value), out + 1);
}

}  // namespace

void unsigned_to_text(uint32_t value, char* out) { write_unsigned(value, out); }

void signed_to_text(int32_t value, char* out) { write_signed(value, out); }

// The length is counted while the text is written; it is the NUL length of
// the text, which has no other NUL before its end.
StrView number_to_text(int32_t kind, int32_t int_value, long double float_value) {
    DynString* t = temp_string();
    string_alloc(t, kDefaultStringSize);
    fill_bytes(t->data, static_cast<uint32_t>(t->capacity), 0);
    int32_t length = 0;
    switch (kind) {
        case NUM_UNSIGNED:
            length = write_unsigned(static_cast<uint32_t>(int_value), t->data);
            break;
        case NUM_SIGNED:
            length = write_signed(int_value, t->data);
            break;
        case NUM_FLOAT: {
            rt::text::FloatTextShape shape = rt::text::write_float_text(float_value, t->data);
            length = shape.length;
            if (shape.flag == 0 && shape.decimals > 0) length = trim_fraction_zeros(t->data, shape);
            break;
        }
        default:
            break;
    }
    t->length = t->cursor = length;
    return StrView{t->data, length};
}

StrView unsigned_text(uint32_t value) {
    return number_to_text(NUM_UNSIGNED, static_cast<int32_t>(value), 0.0L);
}

StrView signed_text(int32_t value) { return number_to_text(NUM_SIGNED, value, 0.0L); }

StrView float_text(long double value) { return number_to_text(NUM_FLOAT, 0, value); }
