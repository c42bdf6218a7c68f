// OCT$ and BIN$: every digit of a 32-bit value in a radix that is a power
// of two, leading zeros kept.
#include "rtlib/text.h"

#include "text/temporary_text.h"

namespace {

// The digits of value in radix 2^bits, ceil(32 / bits) of them, in a
// temporary string.
StrView digits_in_radix(uint32_t value, uint32_t bits) {
    int32_t count = static_cast<int32_t>((32 + bits - 1) / bits);
    uint32_t mask = (1u << bits) - 1;
    StrView result;
    char* out = rt::text::temporary_of_length(count, &result);
    for (int32_t i = count - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + (value & mask));
        value >>= bits;
    }
    return result;
}

}  // namespace

StrView octal_text(uint32_t value) { return digits_in_radix(value, 3); }

StrView binary_text(uint32_t value) { return digits_in_radix(value, 1); }
