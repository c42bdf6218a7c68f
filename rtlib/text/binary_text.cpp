// BIN$: the 32 binary digits of a 32-bit value.
#include "rtlib/text.h"

#include "text/temporary_text.h"

StrView binary_text(uint32_t value) {
    StrView result;
    char* out = rt::text::temporary_of_length(32, &result);
    for (int32_t i = 31; i >= 0; --i) {
        out[i] = static_cast<char>('0' + (value & 1));
        value >>= 1;
    }
    return result;
}
