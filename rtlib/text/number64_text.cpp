// The decimal texts of 64-bit integers, for LONGINT and ULONGINT: the same
// form as the 32-bit texts, at full width.
#include "rtlib/core.h"
#include "rtlib/text.h"

namespace {

// Writes "-" when negative and the digits of magnitude into a temporary.
StrView decimal_text(bool negative, uint64_t magnitude) {
    char digits[21];
    int32_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) digits[count++] = '-';
    char text[21];
    for (int32_t i = 0; i < count; ++i) text[i] = digits[count - 1 - i];
    DynString* t = temp_string();
    string_alloc(t, 59);
    return string_append(text, t, count);
}

}  // namespace

StrView signed64_text(int64_t value) {
    // The magnitude as unsigned, also right for the most negative value.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    return decimal_text(value < 0, magnitude);
}

StrView unsigned64_text(uint64_t value) { return decimal_text(false, value); }
